/*
 * Labels are picked greedily: the boxes are ranked, and each in turn shows unless it overlaps one
 * already placed. faded_label_alpha turns such a decision into one step of opacity, stopping at 0
 * and 1.
 */
#include "race/car/label_fades.h"

#include <algorithm>
#include <numeric>

namespace br::race {
namespace {

bool overlap(const LabelBox& a, const LabelBox& b) {
  // Strict comparisons let boxes that only share an edge, such as right 100 and left 100, both
  // show.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

std::vector<bool> labels_shown(const std::vector<LabelBox>& boxes) {
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort lets the earlier box win between rivals at equal distance.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (boxes[a].player != boxes[b].player) return boxes[a].player;
    return boxes[a].distance_to_player < boxes[b].distance_to_player;
  });
  std::vector<bool> shown(boxes.size(), false);
  std::vector<std::size_t> placed;
  for (std::size_t i : order) {
    // Only placed boxes block: if the second of three overlaps both others, it hides and the third
    // still shows.
    if (std::any_of(placed.begin(), placed.end(), [&](std::size_t p) { return overlap(boxes[i], boxes[p]); })) continue;
    shown[i] = true;
    placed.push_back(i);
  }
  return shown;
}

double faded_label_alpha(double alpha, bool shown) {
  return shown ? std::min(1.0, alpha + kLabelFadePerStep) : std::max(0.0, alpha - kLabelFadePerStep);
}

}  // namespace br::race
