#pragma once
// The motion of a scrolled list (the driver grid, the shop's row of cards), along one axis: a
// finger drags it one-to-one, a released list glides on and slows by its inertia, and the
// offset stays between the list's end and its start.
namespace br::menus {

/// Pixels a finger may move along the list on one of its items before the list takes the
/// drag from the item (the item then selects nothing).
inline constexpr double kItemGiveUpPx = 10;
/// Whether a finger that moved `distance` along the list from its press has gone past the
/// give-up distance (a move that lands on it, within rounding, has not).
bool moved_past_give_up(double distance);
/// Fastest drag or fling, pixels per frame.
inline constexpr double kMaxListVelocity = 1000;
/// Below this speed a gliding list stops, pixels per frame.
inline constexpr double kListStopVelocity = 0.1;
/// Items and the scrollbar's pointer move this part of the way to their place each frame.
inline constexpr double kListEasing = 0.2;

struct list_scroll {
  /// The part of the velocity that remains each frame after the finger let go.
  double inertia = 0.2;
  /// Pixels per frame the offset moves (towards the list's end when positive).
  double velocity = 0;
  /// The list's offset: from -max_shift (scrolled to the end) to 0 (the start).
  double shift = 0;
  /// How far the list can scroll; not positive: the list fits and never moves.
  double max_shift = 0;
  /// A finger drags the list.
  bool left_pressed = false;
  /// The finger's position when the drag began, in this frame and in the last one.
  double touch = 0;
  double touch_current = 0;
  double touch_previous = 0;
  /// touch_previous holds a position of this drag (none in the drag's first frame).
  bool has_previous = false;

  /// A drag begins with the finger at `position`.
  void start_drag(double position);
  /// The dragging finger was lifted.
  void end_drag() { left_pressed = false; }
  /// One frame: `finger` is the dragging finger's position (read only while left_pressed).
  void step(double finger);
  /// Puts the offset at a part (0 to 1) of the way to the list's end and stops the list.
  void jump_to(double part);
  /// How far the list is scrolled, 0 (start) to 1 (end); 0 when it fits.
  double part() const;
};

}  // namespace br::menus
