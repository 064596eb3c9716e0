#pragma once
// Place and nickname labels that never pile up: when cars bunch (at a championship start, in a
// dip) their labels would overlap into an unreadable smear, so only one label of each cluster
// shows and the others fade out until their cars part.
#include <vector>

namespace br::race {

/// The box on the scene that one car's labels cover, px, and how it ranks.
struct LabelBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool player = false;            ///< the player's car's labels always show
  double distance_to_player = 0;  ///< px; of two overlapping rivals the nearer one shows
};

/// For each box, whether its labels show: the player's first, then the rivals nearest the
/// player's car first, each unless it overlaps a box already shown.
std::vector<bool> labels_shown(const std::vector<LabelBox>& boxes);

/// How much a label's opacity moves toward shown (1) or hidden (0) in one step.
inline constexpr double kLabelFadePerStep = 0.1;

/// `alpha` one step on toward 1 when shown, toward 0 when not.
double faded_label_alpha(double alpha, bool shown);

}  // namespace br::race
