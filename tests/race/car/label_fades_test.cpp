// Bunched cars show one readable label each cluster: the player's always, then the rival
// nearest the player, and no two shown labels overlap.
#include <gtest/gtest.h>

#include "race/car/label_fades.h"

namespace br::race {
namespace {

// A label box 120 × 80 px centred over x.
LabelBox at(double x, bool player, double distance) { return {x - 60, -80, x + 60, 0, player, distance}; }

TEST(LabelFades, FourCarsSideBySideAtTheStartShowOnlyThePlayersLabel) {
  const auto shown = labels_shown({at(500, false, 10), at(510, true, 0), at(490, false, 20), at(505, false, 5)});
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false}));
}

TEST(LabelFades, OfTwoOverlappingRivalsTheOneNearerThePlayerShows) {
  const auto shown = labels_shown({at(0, true, 0), at(900, false, 900), at(850, false, 850), at(2000, false, 2000)});
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true}));
}

TEST(LabelFades, CarsThatPartShowAllTheirLabels) {
  const auto shown = labels_shown({at(0, true, 0), at(121, false, 121), at(-121, false, 121)});
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true}));
}

TEST(LabelFades, AHiddenLabelFadesOutAndBackInStepByStep) {
  double alpha = 1;
  for (int i = 0; i < 5; ++i) alpha = faded_label_alpha(alpha, false);
  EXPECT_NEAR(alpha, 0.5, 1e-9);
  for (int i = 0; i < 20; ++i) alpha = faded_label_alpha(alpha, false);
  EXPECT_EQ(alpha, 0);
  for (int i = 0; i < 20; ++i) alpha = faded_label_alpha(alpha, true);
  EXPECT_EQ(alpha, 1);
}

}  // namespace
}  // namespace br::race
