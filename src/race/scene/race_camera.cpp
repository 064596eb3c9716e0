/*
 * Each late update eases the position and zoom of the view toward the car or a fixed point, adds
 * the shake, then limits the result by the wall and the finish arch. Only after that does the
 * rectangle go to the renderer, the race state, the wall and the parallax layers, so they all work
 * from the same values. Wall and view depend on each other across frames: the wall's x limits this
 * view, and this view may then push the wall on. The free functions hold the zoom arithmetic and
 * the shake presets and keep no state.
 */
#include "race/scene/race_camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/world.h"
#include "race/car/race_car.h"
#include "race/scene/parallax.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

constexpr double kMaxZoom = 2.3;
constexpr double kZoomEase = 0.034;
constexpr double kFollowEase = 0.45;
constexpr double kFlyEase = 0.03;
constexpr double kBackWallDistance = 2500;
constexpr double kFinishView = 1700;
constexpr double kWallHeight = 10000;
// The group of the player's wheels: the wall meets them and passes the rivals (group -1).
constexpr int kPlayerCollisionGroup = 1;

double coef() { return runtime::runtime_state().coef_framerate; }

// The arch is found by its registered type name; the result is null while that name is not
// registered, and the finish limit is then skipped.
engine::Entity* finish_arch(engine::Runtime& rt) {
  static const engine::TypeId none = engine::kNoType;
  const engine::TypeId type = engine::TypeRegistry::global().find("sp_finish");
  return type == none ? nullptr : rt.first_of_type(type);
}

}  // namespace

// With coef_framerate 1 a speed of 20 gives 0.3, and the cap of 0.84 is reached at 56.
double camera_speed_zoom_for(double speed, double coef_framerate) {
  return std::clamp(speed * 0.015 / coef_framerate, 0.0, 0.84);
}

// Standing still gives 0.85, a speed zoom of 0.64 gives 1.45 and the cap of 0.84 gives 1.6375.
double camera_standard_zoom_for(double speed_zoom) { return 1.45 - 0.6 * (1 - speed_zoom / 0.64); }

// Ground zoom is added after the clamp, so a car high in the air can take the goal past kMaxZoom:
// at full speed 1.6375 + 0.84 is cut to 2.3, and a ground zoom of 0.4 makes it 2.7.
double camera_zoom_target(double standard_zoom, double speed_zoom, double ground_zoom) {
  return std::clamp(standard_zoom + speed_zoom, 0.0, kMaxZoom) + ground_zoom;
}

shake_preset screen_shake_preset(int preset) {
  switch (preset) {
    case 2:
      return {4, 10, 0.7};
    case 1:
      return {15, 3, 0.3};
    default:
      return {7, 2, 0.4};
  }
}

// Restarts a running shake with the new preset but keeps the offsets, so the displacement goes on
// from where it is instead of jumping.
void camera_shake::start(const shake_preset& preset) {
  shake = true;
  shake_time = preset.time;
  shake_magnitude = preset.magnitude;
  shake_fade = preset.fade;
}

// With preset 2 and coef_framerate 1, the fourth step brings the time to 0 and already fades 10 to
// 9.3; the amplitude drops below 0 on step 18, which ends the shake.
double camera_shake::step(double coef_framerate, engine::Random& random) {
  if (!shake) return 0;
  const double used = shake_magnitude;
  shake_time -= coef_framerate;
  // Each axis draws its own sign, so a running shake takes two numbers per step from the caller's
  // generator and shifts what later draws return.
  const double tx = random.index(2) == 0 ? -shake_magnitude : shake_magnitude;
  const double ty = random.index(2) == 0 ? -shake_magnitude : shake_magnitude;
  offset_x += (tx - offset_x) * 0.4 * coef_framerate;
  offset_y += (ty - offset_y) * 0.4 * coef_framerate;
  if (shake_time <= 0) {
    shake_magnitude -= shake_fade;
    if (shake_magnitude <= 0) {
      offset_x = offset_y = 0;
      shake = false;
    }
  }
  return used;
}

// ---- back_wall ----

void back_wall::on_create() {
  phys::World* world = race_state().physics_world.get();
  // Without a physics world the wall has no body, but its x still limits the camera.
  if (!world) return;
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  def.position = {x, y};
  def.linear_damping = 0.1;
  def.angular_damping = 0.1;
  def.owner = {static_cast<int>(static_type()), id()};
  body = world->create_body(def);
  phys::ShapeDef shape;
  shape.density = 0;
  shape.friction = 0;
  shape.restitution = 0;
  shape.group = kPlayerCollisionGroup;
  world->add_box(body, 2 * kHalfWidth, kWallHeight, {0, 0}, 0, shape);
}

void back_wall::move_to(double wx, double wy) {
  // The entity's position changes even when there is no body, because the camera reads its limit
  // from x.
  x = wx;
  y = wy;
  if (phys::World* world = race_state().physics_world.get(); world && world->exists(body))
    world->set_transform(body, {wx, wy}, 0);
}

void back_wall::on_destroy() {
  // The world may be gone before the wall is, so both the world and the body are checked first.
  if (phys::World* world = race_state().physics_world.get(); world && world->exists(body)) world->destroy_body(body);
  body = {};
}

// ---- camera_controller ----

void camera_controller::on_create() {
  const auto& st = runtime::runtime_state();
  camera_width = st.view_width;
  camera_height = st.view_height;
  prew_height = st.view_height;
  // The centre of the starting view, so a camera with no target keeps looking there.
  move_to_position[0] = camera_x + camera_width / 2;
  move_to_position[1] = camera_y + camera_height / 2;
  // The wall starts at x -100 and stays there until the view's left edge passes 2400.
  back_wall_id = runtime().create<back_wall>(-100, 0, -100);
}

void camera_controller::camera_zoom_refresh() {
  // After fly_out the lock leaves the zoom to the smooth move alone; otherwise this ease would
  // pull it away from 1.9.
  if (runtime::runtime_state().now_paused || lock_paralax_move) return;
  const double goal = camera_zoom_target(standard_zoom, camera_speed_zoom, camera_ground_zoom);
  camera_zoom += (goal - camera_zoom) * kZoomEase * coef();
}

void camera_controller::set_camera_standard_values(double cx, double cy, double width, double height, double zoom) {
  camera_x = cx;
  camera_y = cy;
  camera_width = width;
  camera_height = height;
  camera_zoom = zoom;
}

// Clearing move_by_target selects the smooth move even though target stays set. The lock stops
// both the speed zoom and the scrolling of the layers.
void camera_controller::fly_out(double px, double py) {
  camera_zoom_need_value = 1.9;
  move_by_target = false;
  move_to_position[0] = px;
  move_to_position[1] = py;
  smooth_move = true;
  lock_paralax_move = true;
}

void camera_controller::on_end_step() {
  auto& st = runtime::runtime_state();
  double nx = camera_x;
  double ny = camera_y;
  if (move_by_target && !target.empty()) {
    race_car* car = engine::handle_cast<race_car>(target).get();
    // A target that no longer exists ends the update here, so the view, the published values, the
    // wall and the layers stay as they were.
    if (!car) return;
    const phys::Vec2 p = car->config_ok ? car->position() : phys::Vec2{car->x, car->y};
    const double speed = car->config_ok ? car->speed() : 0;
    camera_speed_zoom = camera_speed_zoom_for(speed, coef());
    standard_zoom = camera_standard_zoom_for(camera_speed_zoom);
    camera_zoom_refresh();
    // y grows downward, so the difference is positive while the car is above the road. A car held
    // 300 px up settles at 300, which moves the followed y 200 px below the car and keeps the road
    // in sight.
    current_diff += (race_state().approximate_location_road_y - p.y - current_diff) * 0.2;
    current_diff = std::clamp(current_diff, 0.0, 500.0);
    camera_ground_zoom += (current_diff / (2 * prew_height) - camera_ground_zoom) * 0.5;
    current_target_y += (p.y + current_diff / 1.5 - current_target_y) * 0.5;
    // The offsets are fractions of the current view size, so the car settles 26% from the left and
    // 65% from the top at whatever zoom.
    nx += (p.x - camera_offset_xy[0] * camera_width - camera_x) * kFollowEase * coef();
    ny += (current_target_y - camera_offset_xy[1] * camera_height - camera_y) * kFollowEase * coef();
  } else if (smooth_move) {
    nx += (move_to_position[0] - camera_width / 2 - camera_x) * kFlyEase * coef();
    ny += (move_to_position[1] - camera_height / 2 - camera_y) * kFlyEase * coef();
    camera_zoom += (camera_zoom_need_value - camera_zoom) * kFlyEase * coef();
  }
  if (shaking.shake) {
    shaking.step(coef(), runtime().random());
    // The shake is added to the stored position, so while following, the ease of the next frames
    // also pulls it back.
    nx += shaking.offset_x;
    ny += shaking.offset_y;
  }
  back_wall* wall = back_wall_id.get();
  camera_x = wall ? std::max(nx, wall->x) : nx;
  camera_y = ny;
  camera_zoom_refresh();
  // The size follows the zoom while the top-left corner stays, so the view grows to the right and
  // downward.
  camera_width = st.view_width * camera_zoom;
  camera_height = st.view_height * camera_zoom;

  bool held_at_finish = false;
  if (engine::Entity* arch = finish_arch(runtime())) {
    // Needs the new width: with the arch at 10000 and a view 1000 wide, the left edge stops at
    // 10700 and the right edge at 11700.
    const double limit = arch->x - camera_width + kFinishView;
    if (camera_x > limit) {
      camera_x = limit;
      held_at_finish = true;
    }
  }

  if (gfx::Renderer* r = app::platform().renderer) {
    // Copies the current view and replaces only its camera, which keeps its other settings.
    gfx::View view = r->view();
    view.camera = {camera_x, camera_y, camera_width, camera_height, 1};
    r->set_view(view);
  }
  RaceState& race = race_state();
  race.cam0_x = camera_x;
  race.cam0_y = camera_y;
  race.cam0_width = camera_width;
  race.cam0_height = camera_height;
  race.cam0_right = camera_x + camera_width;
  race.cam0_bottom = camera_y + camera_height;

  // The wall only moves right: a left edge at 3000 brings it to 500, and driving back leaves it
  // there.
  if (wall && race.cam0_x - kBackWallDistance > wall->x)
    wall->move_to(race.cam0_x - kBackWallDistance, race.cam0_bottom);

  // At the finish the view stops while the car drives on, so the layers must stop following the
  // car's x as well.
  const bool lock = lock_paralax_move || held_at_finish;
  runtime().for_each_of<paralax_decor>([&](paralax_decor& layer) {
    layer.shftx = race.cam0_x + camera_width / 2;
    layer.shfty = race.cam0_y + camera_height / 2;
    layer.camera_zoom_val = camera_zoom;
    layer.lock_paralax = lock;
  });
}

void camera_controller::on_key() {
  const app::Platform& p = app::platform();
  if (p.os == sdk::Os::desktop && p.input && p.input->pressed('7')) screen_shake(2);
}

void camera_controller::on_draw() {
  if (!grid) return;
  grid = false;
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  const RaceState& race = race_state();
  // Starts at the multiple of 100 at or left of the edge, so the lines stay fixed to the scene:
  // 250 gives 200 and -50 gives -100.
  for (double gx = std::floor(race.cam0_x / 100) * 100; gx <= race.cam0_right; gx += 100)
    r->draw_line(gx, race.cam0_y, gx, race.cam0_bottom, 1, gfx::c_white, 0.5, false);
  for (double gy = std::floor(race.cam0_y / 100) * 100; gy <= race.cam0_bottom; gy += 100)
    r->draw_line(race.cam0_x, gy, race.cam0_right, gy, 1, gfx::c_white, 0.5, false);
}

void camera_controller::on_scene_end() { destroy(); }

void camera_controller::on_destroy() {
  if (back_wall* wall = back_wall_id.get()) wall->destroy();
}

void screen_shake(int preset) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  const shake_preset p = screen_shake_preset(preset);
  rt->for_each_of<camera_controller>([&](camera_controller& camera) { camera.shaking.start(p); });
}

}  // namespace br::race
