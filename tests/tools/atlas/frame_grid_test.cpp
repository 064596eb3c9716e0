/*
 * Checks how an animation's frames are arranged in one rectangular block and how each frame's
 * position is then worked out from where that block was placed. frame_grid chooses columns, rows
 * and block size, and frame_placement turns a block placement and a frame number into page
 * coordinates.
 */
#include "atlas/frame_grid.h"

#include <gtest/gtest.h>

namespace atlas {
namespace {

struct GridCase {
  const char* name;
  int frames;
  Size frame;
  int max_side;
  int columns, rows;
  // The block includes the gutters between frames but not the outer ring: two 100-pixel frames
  // with padding 2 span 100 + 4 + 100 = 204.
  Size block;
};

class FrameGridCases : public ::testing::TestWithParam<GridCase> {};

// Padding 2: neighbouring frames are 4 pixels apart, each with its own 2-pixel ring.
TEST_P(FrameGridCases, LaysFramesOutInTheSquarestBlockThatFitsAPage) {
  const GridCase& c = GetParam();
  const FrameGrid g = frame_grid(c.frames, c.frame, 2, c.max_side);
  EXPECT_EQ(g.columns, c.columns);
  EXPECT_EQ(g.rows, c.rows);
  EXPECT_EQ(g.block.width, c.block.width);
  EXPECT_EQ(g.block.height, c.block.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameGridCases,
    ::testing::Values(
        GridCase{"one_frame_is_its_own_block", 1, {30, 20}, 2048, 1, 1, {30, 20}},
        GridCase{"four_square_frames_make_two_by_two", 4, {100, 100}, 2048, 2, 2, {204, 204}},
        GridCase{"wide_frames_stack_in_a_column", 3, {300, 50}, 2048, 1, 3, {300, 158}},
        GridCase{"five_frames_leave_one_cell_empty", 5, {10, 10}, 2048, 2, 3, {24, 38}},
        GridCase{"nothing_fits_gives_the_column_for_the_packer_to_refuse", 3, {100, 100}, 150, 1, 3, {100, 308}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameGrid, FramesFillTheBlockRowByRowEachInItsOwnCell) {
  const Size frame{10, 20};
  const FrameGrid g = frame_grid(5, frame, 2, 2048);
  // Three columns give a 38 × 44 block and two would give 24 × 68, so three is the squarer choice.
  ASSERT_EQ(g.columns, 3);
  const Placement block{4, 100, 200};
  const Placement third = frame_placement(g, block, 2, frame, 2);
  const Placement fourth = frame_placement(g, block, 3, frame, 2);
  EXPECT_EQ(third.page, 4);
  // Frame numbers start at 0, so index 2 is the last cell of the first row; a column step is 10 +
  // 2 * 2 = 14.
  EXPECT_EQ(third.x, 100 + 2 * 14);
  EXPECT_EQ(third.y, 200);
  EXPECT_EQ(fourth.x, 100);
  EXPECT_EQ(fourth.y, 200 + 24);
  EXPECT_EQ(frame_placement(g, Placement{}, 3, frame, 2).page, -1) << "an unplaced block places no frame";
}

}  // namespace
}  // namespace atlas
