/*
 * Plays the tutorial gesture as a chain of alarms. Alarm 1 fades the hand in and presses it, alarm
 * 2 starts the click or the drag, and alarm 3 releases the hand, fades it out and destroys it.
 * During a drag on_step takes over: it moves the hand and the element along the path until
 * end_of_path drops the element and starts alarm 3. A separate recorder turns mouse movement into
 * path points and logs them for use as a hand's path.
 */
#include "ui/older/helper_hand.h"

#include <cmath>
#include <sstream>

#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "runtime/debug_log.h"
#include "ui/touch_pool.h"

namespace br::ui {

namespace {

constexpr double kFadeStep = 0.1;
constexpr double kScaleStep = 0.05;
constexpr double kPressedScale = 0.9;
constexpr int kClickReleaseFrames = 10;
constexpr int kStillReleaseFrames = 15;
constexpr double kDepthFrom = 0.1, kDepthTo = 0.9;
constexpr double kGasPedalPauseSeconds = 3;
constexpr double kRecordStepPx = 10;
constexpr double kRecordedSpeed = 50;
constexpr const char* kHandImage = "spr_helper_hand";

// Comparisons within the game's tolerance: the 0.05 steps land on 0.8999999... and 1.0000...1.
bool lt(double a, double b) { return a < b && !br::eq(a, b); }
bool gt(double a, double b) { return a > b && !br::eq(a, b); }

double sign_of(double v) { return v < 0 ? -1 : 1; }

void scale_by(engine::Entity& e, double step) {
  e.image_xscale = sign_of(e.image_xscale) * (std::abs(e.image_xscale) + step);
  e.image_yscale = sign_of(e.image_yscale) * (std::abs(e.image_yscale) + step);
}

}  // namespace

// The second point, one pixel away at the same factor, gives a slow start before the speed rises.
// From (0, 0) to (200, 0) without `two` the points are x = 0, 1, 100 and 200 with factors 50, 50,
// 100 and 40.
std::vector<helper_path_point> helper_hand_path(double x, double y, input::Point end, std::optional<input::Point> two) {
  std::vector<helper_path_point> p = {{x, y, 50}, {x + 1, y, 50}};
  if (two) {
    p.push_back({two->x, two->y, 70});
    p.push_back({(two->x + end.x) / 2, (two->y + end.y) / 2, 100});
  } else {
    p.push_back({(x + end.x) / 2, (y + end.y) / 2, 100});
  }
  p.push_back({end.x, end.y, 40});
  return p;
}

void helper_hand::on_create() {
  image_alpha = 0;
  // The first alarm comes after on_create, which leaves the creator time to set the fields.
  alarms[1] = 1;
}

double helper_hand::path_length() const {
  double total = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  return total;
}

void helper_hand::call(engine::Handle<engine::Entity> target, int ev) const {
  if (engine::Entity* e = target.get()) e->event_user(ev);
}

void helper_hand::on_alarm(int index) {
  switch (index) {
    case 1:  // appear, then press
      // From scale 1 this takes ten firings to fade in and two to shrink to 0.9; the next one
      // hands over to alarm 2.
      if (lt(image_alpha, 1)) {
        image_alpha = std::min(1.0, image_alpha + kFadeStep);
      } else if (gt(std::abs(image_xscale), kPressedScale)) {
        image_index = 1;
        scale_by(*this, -kScaleStep);
      } else {
        alarms[2] = 1;
        return;
      }
      alarms[1] = 1;
      break;
    case 2:
      // A click arms its own release here. A drag leaves alarm 3 to start_drag, when there is
      // nowhere to go, or to end_of_path.
      if (hand_type == "click") {
        alarms[3] = kClickReleaseFrames;
        call(callback_obj, click_ev);
      } else if (hand_type == "drug") {
        event_user(1);
      }
      break;
    case 3:  // release, then fade out
      if (lt(std::abs(image_xscale), 1)) {
        image_index = 0;
        scale_by(*this, kScaleStep);
        // Reported in the firing that brings the scale back to 1. Later firings take the fade
        // branch, so the callback runs once.
        if (!lt(std::abs(image_xscale), 1)) call(callback_obj, callback_ev);
      } else {
        image_alpha = std::max(0.0, image_alpha - kFadeStep);
        if (br::eq(image_alpha, 0)) {
          destroy();
          // Leaves before alarm 3 is set again on a destroyed hand.
          return;
        }
      }
      alarms[3] = 1;
      break;
    default:
      break;
  }
}

void helper_hand::on_user_event(int n) {
  if (n == 1) {
    start_drag();
    return;
  }
  if (n != 0) return;
  // Cancel: a hand that has not reached its end point goes (a straight drag too); an element
  // it dragged is let go where it is and is not dropped.
  cancelled_ = true;
  path.clear();
  if (engine::Entity* e = drug_obj.get()) e->set_var("auto_helper_path", -1);
  // A hand already at the end point stays and finishes its release and fade through alarm 3. One
  // without an end point, such as a plain click, is destroyed at once.
  const bool at_end = end_point && br::eq(x, end_point->x) && br::eq(y, end_point->y);
  if (!at_end) destroy();
}

void helper_hand::start_drag() {
  if (cancelled_) return;
  // A path set by the creator is used as it stands; otherwise one is built from the hand's current
  // position.
  if (path.empty()) {
    if (!end_point) {
      alarms[3] = kStillReleaseFrames;
      return;
    }
    path = helper_hand_path(x, y, *end_point, two_point);
    path_position = 0;
  }
  if (engine::Entity* e = drug_obj.get()) {
    // Keeps the distance between element and hand, so the element does not jump to the hand when
    // the drag starts.
    drug_shift_ = {e->x - x, e->y - y};
    // Set before the start event, so the element's handler can read it or turn it off. While it is
    // not above 0, on_step moves the hand but not the element.
    e->set_var("auto_helper_path", 1);
    e->event_user(start_path_ev);
  }
}

// Walks the path twice per frame: first to find the speed at the old position, then to place the
// hand at the new one. On the path x = 0, 1, 100, 200, position 50.5 is halfway through the second
// segment, so the factor is 75 and the hand moves 15 * 75 / 100 = 11.25 pixels. The first factor
// must be above 0, or the hand never leaves its start.
void helper_hand::on_step() {
  if (path.empty()) return;
  const double total = path_length();
  // The speed factor here: interpolated between the two points of the current segment.
  double walked = 0;
  double factor = path.back().speed;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double seg = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    // The last segment also takes positions that rounding puts just past the sum. A segment of
    // length 0 counts as finished, which avoids a division by zero.
    if (path_position <= walked + seg || i + 1 == path.size()) {
      const double t = seg > 0 ? std::clamp((path_position - walked) / seg, 0.0, 1.0) : 1;
      factor = path[i - 1].speed + (path[i].speed - path[i - 1].speed) * t;
      break;
    }
    walked += seg;
  }
  // Capping at the total puts the hand exactly on the last point instead of beyond it.
  path_position = std::min(total, path_position + kPathSpeedPx * factor / 100);
  // Place the hand at path_position.
  walked = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double seg = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    if (path_position <= walked + seg || i + 1 == path.size()) {
      const double t = seg > 0 ? std::clamp((path_position - walked) / seg, 0.0, 1.0) : 1;
      x = path[i - 1].x + (path[i].x - path[i - 1].x) * t;
      y = path[i - 1].y + (path[i].y - path[i - 1].y) * t;
      break;
    }
    walked += seg;
  }
  engine::Entity* element = drug_obj.get();
  if (element && element->var("auto_helper_path").value_or(-1) > 0) {
    element->x = x + drug_shift_.x;
    element->y = y + drug_shift_.y;
  }
  const double fraction = total > 0 ? path_position / total : 1;
  // The depth is written strictly between 10% and 90% of the way; near both ends the element's
  // depth is left alone.
  if (element && change_drug_depth && fraction > kDepthFrom && fraction < kDepthTo) element->depth = depth + 1;
  if (br::eq(path_position, total) || path_position >= total) end_of_path();
}

void helper_hand::end_of_path() {
  // An empty path stops on_step, and the flag is cleared before the drop, so the element's press
  // and release handlers no longer see a drag in progress.
  path.clear();
  if (engine::Entity* e = drug_obj.get()) e->set_var("auto_helper_path", -1);
  drop_element();
  alarms[3] = 1;
}

// Calls the element's own touch handlers, so its normal drop logic runs at the place it was
// dragged to. An entity that is not an mtObj is just left there.
void helper_hand::drop_element() {
  if (cancelled_) return;
  auto* element = drug_obj.get() ? drug_obj.get()->as<mtObj>() : nullptr;
  if (!element) return;
  element->on_mt_press();
  element->on_mt_global_release();
}

void helper_hand::on_destroy() {
  // Looked up by name, because the type may not be registered in the running game. Every pedal
  // gets alarm 0 set to three seconds whenever a hand goes, cancelled or not.
  const engine::TypeId pedal = engine::TypeRegistry::global().find("gas_pedal");
  if (pedal == engine::kNoType) return;
  runtime().for_each_of_type(pedal, [](engine::Entity& e) { e.set_alarm_seconds(0, kGasPedalPauseSeconds); });
}

void helper_hand::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(r->images().find(kHandImage), static_cast<int>(image_index), x, y, image_xscale, image_yscale,
                    image_angle, gfx::c_white, image_alpha);
}

// ---- helper_path_builder ----

void helper_path_builder::on_create() {
  if (const input::Frame* f = app::platform().input) first_point = f->fingers[0].scene;
}

void helper_path_builder::on_begin_step() {
  const input::Frame* f = app::platform().input;
  if (!f) return;
  const input::Finger& mouse = f->fingers[0];
  if (mouse.pressed && !md) {
    md = true;
    first_point = mouse.scene;
    // Starting with the press point gives on_step a point to measure the first distance from.
    points = {first_point};
  }
  if (mouse.released && md) {  // a release without a drawing is not a path
    runtime::dlog(listing());
    destroy();
  }
}

void helper_path_builder::on_step() {
  const input::Frame* f = app::platform().input;
  if (!f) return;
  const input::Point at = f->fingers[0].scene;
  x = at.x;
  y = at.y;
  // Measured from the last recorded point, not from the last frame, so slow movement still adds up
  // to a new point.
  if (md && !points.empty() && std::hypot(at.x - points.back().x, at.y - points.back().y) > kRecordStepPx) {
    points.push_back(at);
  }
}

void helper_path_builder::on_draw_end() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const gfx::Colour red{230, 40, 40, 255};
  for (std::size_t i = 0; i < points.size(); ++i) {
    r->draw_circle(points[i].x, points[i].y, 5, red, 1);
    if (i > 0) r->draw_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, 10, red, 1);
  }
}

std::string helper_path_builder::listing() const {
  std::ostringstream out;
  // Subtracts an origin from each point. With the press at (100, 50), a point at (130, 50) is
  // listed as 130, 50 in the absolute form and as 30, 0 in the relative one.
  const auto list = [&](double dx, double dy) {
    out << "{";
    for (std::size_t i = 0; i < points.size(); ++i) {
      out << (i ? ", " : "") << "{" << to_text(points[i].x - dx) << ", " << to_text(points[i].y - dy) << ", "
          << to_text(kRecordedSpeed) << "}";
    }
    out << "}";
  };
  out << "tutorial hand path (open, speed factor " << to_text(kRecordedSpeed) << " at every point)\n"
      << "  absolute: hand->path = ";
  list(0, 0);
  out << ";\n  relative to (" << to_text(first_point.x) << ", " << to_text(first_point.y)
      << "): create the hand there, then hand->path = ";
  list(first_point.x, first_point.y);
  out << " moved by the hand's position;";
  return out.str();
}

}  // namespace br::ui
