#pragma once
// The start countdown of a championship race: 4 seconds counted down in frames, shown as the
// frames 3, 2, 1 and 0 of spr_countdown, one per second.
#include <optional>

namespace br::race {

/// Frames of the countdown at 60 frames per second (4 seconds).
inline constexpr double kCountdownFrames = 240;
/// Length of the countdown in seconds.
inline constexpr double kCountdownSeconds = 4;

/// The frame of spr_countdown shown with `countdown` frames left: ceil(countdown / 60) - 1
/// while it runs (3 in the first second, 0 in the last), none once it reached 0.
std::optional<int> countdown_frame(double countdown);

}  // namespace br::race
