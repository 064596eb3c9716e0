#pragma once
// The animated tutorial hand: it fades in over a screen point, presses, and then either
// signals a click to its callback entity or drags an element along a path to an end point,
// where it drops the element as a finger would. Custom event 0 cancels it. The creator sets
// the fields right after creating it. Drawn on the screen layer only.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace br::ui {

/// A point of the hand's path with its speed factor (percent of the path speed).
struct helper_path_point {
  double x = 0, y = 0;
  double speed = 100;
  bool operator==(const helper_path_point&) const = default;
};

class helper_hand : public engine::Entity {
  BR_ENTITY_TYPE(helper_hand, engine::Entity)
  static constexpr int kNoEvent = 20;         ///< names no custom event
  static constexpr double kPathSpeedPx = 15;  ///< pixels per frame at speed factor 100

  /// The gesture, "click" or "drug" (a drag); the runtime's own type() takes the plain name.
  std::string hand_type = "click";
  std::optional<input::Point> end_point;        ///< the drag's end
  std::optional<input::Point> two_point;        ///< a point the drag passes
  std::vector<helper_path_point> path;          ///< the hand's path while it drags (empty: none)
  engine::Handle<engine::Entity> drug_obj;      ///< the element dragged along
  engine::Handle<engine::Entity> callback_obj;  ///< the entity told about the gesture
  int click_ev = kNoEvent;                      ///< callback_obj's event when the click happens
  int callback_ev = kNoEvent;                   ///< callback_obj's event when the gesture ends
  int start_path_ev = kNoEvent;                 ///< drug_obj's event when its drag starts
  bool change_drug_depth = true;                ///< keep the element just behind the hand mid-path
  double path_position = 0;                     ///< pixels travelled along the path

  void on_create() override;
  void on_alarm(int index) override;
  /// 0: cancel; 1: start the drag.
  void on_user_event(int n) override;
  void on_step() override;
  void on_destroy() override;
  void on_draw_gui() override;

  /// The path's total length in pixels.
  double path_length() const;

 private:
  void start_drag();
  void end_of_path();
  void drop_element();
  void call(engine::Handle<engine::Entity> target, int ev) const;
  bool cancelled_ = false;
  input::Point drug_shift_;  // element position − hand position when the drag starts
};

/// The points and speed factors of a drag from (x, y) to `end`, through `two` when given.
std::vector<helper_path_point> helper_hand_path(double x, double y, input::Point end, std::optional<input::Point> two);

/// A developer tool: records a path drawn with the mouse (points more than 10 pixels apart)
/// and logs it, on release, as the steps that make a tutorial hand follow it.
class helper_path_builder : public engine::Entity {
  BR_ENTITY_TYPE(helper_path_builder, engine::Entity)
  bool md = false;                   ///< a path is being drawn
  input::Point first_point;          ///< where drawing started
  std::vector<input::Point> points;  ///< the recorded points
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw_end() override;
  /// The log entry for the recorded points.
  std::string listing() const;
};

}  // namespace br::ui
