/*
 * Builds a sideways scrolling tournament map and draws it through an off-screen target. on_create
 * measures the images, creates the icon objects and the play button, and centres the current
 * level. From then on scroll.shift_x is the shared state: on_step advances it, place_elements
 * turns it into icon and button positions, and render_surface moves the road and the far hills by
 * it. on_draw puts the finished target on the screen and the frame image over it.
 */
#include "menus/championship_map/chempionship_level_selector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

constexpr double kDesignWidth = 1024, kDesignHeight = 575;
// Road image width when no renderer gives it (headless runs without the atlas), pixels.
constexpr double kFallbackRoadWidth = 1024;
// The far hills move at this share of the road's speed.
constexpr double kFarLayerSpeed = 0.15;
// The still clouds, on the design view: x from the left edge (the frame's extra width halved
// is added), y from the top (the extra height is added).
constexpr double kCloud1X = 228, kCloud1Y = 101;
constexpr double kCloud2X = 608, kCloud2Y = 60;

double image_width(gfx::Renderer& r, gfx::ImageId id, double fallback) {
  return r.images().exists(id) ? r.images().info(id).width : fallback;
}

// Draws one image into the target when its box reaches it (target x from 0 to width).
void draw_if_in_range(gfx::Renderer& r, gfx::ImageId id, int frame, double x, double y, double scale,
                      double target_width) {
  if (!r.images().exists(id)) return;
  const gfx::ImageInfo& info = r.images().info(id);
  // x is where the image's origin goes, so the box starts xorigin * scale to its left: x 20 with
  // origin 50 at scale 1 starts at -30.
  if (!ui::is_sprite_in_range(x - info.xorigin * scale, info.width * scale, 0, target_width)) return;
  r.draw_image_ext(id, frame, x, y, scale, scale, 0, gfx::c_white, 1);
}

}  // namespace

void chempionship_level_selector::on_create() {
  runtime::RuntimeState& st = runtime::runtime_state();
  depth = kMapDepth;
  // The design frame widened and heightened by the view's extra size: the whole view.
  frame_width = st.view_width;
  frame_height = st.view_height;
  // The extra height goes above the road, which keeps its distance from the bottom edge: a view
  // 615 high moves the line down by 40.
  base_line = kMapBaseLinePx + (st.view_height - kDesignHeight);
  total_levels_count = std::max(1, st.championship_level_count);

  double road_width = kFallbackRoadWidth;
  if (gfx::Renderer* r = app::renderer()) {
    spr_frame = r->image("spr_frame_chempionat");
    spr_sky = r->image("spr_sky_chempionat");
    spr_road = r->image("spr_road_chempionat_levels");
    spr_cloud_0 = r->image("spr_cloud_0_chempionat");
    spr_cloud_1 = r->image("spr_cloud_1_chempionat");
    spr_cloud_2 = r->image("spr_cloud_2_chempionat");
    spr_block = r->image("spr_block_chempionat");
    spr_open = r->image("spr_open_green_chempionat");
    spr_place = r->image("spr_place_chempionat_icon");
    spr_play = r->image("spr_play_btn_chempionat");
    road_width = image_width(*r, spr_road, kFallbackRoadWidth);
    // The frame's box is the map's hit area: the frame image stretched like the frame.
    sprite_index = spr_frame;
    if (r->images().exists(spr_frame)) {
      const gfx::ImageInfo& info = r->images().info(spr_frame);
      if (info.width > 0) image_xscale = frame_width / info.width;
      if (info.height > 0) image_yscale = frame_height / info.height;
    }
  }
  // Segments are spaced one pixel closer than the road image is wide, so neighbours overlap by a
  // column: a width of 1024 gives a pitch of 1023.
  chempionat_levels_sprite_width = road_width - 1;
  const double pitch = chempionat_levels_sprite_width;
  scroll.max_shift_x = map_max_shift_x(pitch, st.view_width - kDesignWidth);

  bool level_clamped = false, places_clamped = false;
  current_level = map_current_level(st.gameProgress, total_levels_count, level_clamped);
  const int icon_count = kMapSegments * kIconsPerSegment;
  // The loop below indexes this list by level up to icon_count - 1, so it must hold a place for
  // each icon.
  const std::vector<int> places = map_places(st.gameProgress, icon_count, places_clamped);
  if (level_clamped || places_clamped) {
    log::line("chempionship_level_selector: stored tournament level or places out of range; shown as tournament " +
              std::to_string(current_level + 1) + " with places 1 to 4");
  }

  engine::Runtime& rt = runtime();
  const engine::Handle<chempionship_level_selector> self = handle_as<chempionship_level_selector>();
  for (int i = 0; i < kMapSegments; ++i) {
    for (int j = 0; j < kIconsPerSegment; ++j) {
      const int level = kIconsPerSegment * i + j;
      const double ix = x + i * pitch + kIconPlaces[j][0];
      const double iy = y + base_line + kIconPlaces[j][1];
      auto handle = rt.create<chempionship_level_icon>(ix, iy, depth - 1);
      chempionship_level_icon* icon = handle.get();
      if (!icon) continue;
      icon->level = level;
      icon->place = places[static_cast<size_t>(level)];
      icon->map = self;
      const level_icon_look look = level_icon_look_of(level, current_level, icon->place);
      icon->kind = look.kind;
      icon->is_marker = look.is_marker;
      switch (look.kind) {
        case level_icon_kind::locked:
          icon->sprite_index = spr_block;
          break;
        case level_icon_kind::open:
          icon->sprite_index = spr_open;
          break;
        case level_icon_kind::place:
          icon->sprite_index = spr_place;
          icon->image_index = look.place_frame;
          break;
      }
      icons.push_back(handle);
      // If no icon has the current level, no play button is made and the shift is left as it was;
      // the later uses of play_button test for that.
      if (level == current_level) {
        // Moves the current icon to the frame's middle: an icon 700 from the left in a frame 1024
        // wide gives -700 + 512 = -188.
        scroll.shift_x = -(ix - x) + frame_width / 2;
        auto play = rt.create<chempionship_level_play_button>(ix, iy + kPlayBelowIconPx, depth - 2);
        if (chempionship_level_play_button* p = play.get()) {
          p->sprite_index = spr_play;
          p->map = self;
        }
        play_button = play;
      }
    }
  }
  // The centring shift can pass the map's ends near the first and last icons, so it is limited
  // before any position is derived from it.
  scroll.clamp();
  place_elements();
}

void chempionship_level_selector::on_step() {
  scroll.step(mt_mouse_x);
  place_elements();
}

// Derives each position from xstart and the current shift instead of adding to x, so running it in
// both on_step and on_draw does not move anything twice. Without a renderer, or when an icon's
// image does not exist, the icon is hidden.
void chempionship_level_selector::place_elements() {
  gfx::Renderer* r = app::renderer();
  for (const auto& handle : icons) {
    chempionship_level_icon* icon = handle.get();
    if (!icon) continue;
    icon->x = icon->xstart + scroll.shift_x;
    // An icon outside the frame is hidden, so it takes no touches either.
    bool shown = false;
    if (r && r->images().exists(icon->sprite_index)) {
      const gfx::ImageInfo& info = r->images().info(icon->sprite_index);
      shown = ui::is_sprite_in_range(icon->x - x - info.xorigin, info.width, 0, frame_width);
    }
    icon->visible = shown;
  }
  if (chempionship_level_play_button* play = play_button.get()) play->x = play->xstart + scroll.shift_x;
}

void chempionship_level_selector::on_mt_press() { scroll.left_pressed = true; }

void chempionship_level_selector::on_mt_global_release() { scroll.left_pressed = false; }

// Ends a drag without waiting for a release event: the touch fields are reset here, then the
// release handler is called directly to clear left_pressed.
void chempionship_level_selector::end_drag() {
  mt_devId_p = -1;
  mt_over = false;
  on_mt_global_release();
}

// Starts a scroll towards the play button by setting the velocity only; the movement itself comes
// from the steps that follow. With xstart - x at 900, a shift of -188 and a frame 1024 wide, the
// distance is 712 - 512 = 200.
void chempionship_level_selector::glide_to_play_button() {
  const chempionship_level_play_button* play = play_button.get();
  if (!play) return;
  // Where the play button stands in the frame now, against the frame's middle.
  const double distance = (play->xstart - x + scroll.shift_x) - frame_width / 2;
  scroll.velocity = map_glide_velocity(distance);
}

void chempionship_level_selector::render_surface() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The target is made at the first draw and again whenever the renderer no longer has it. Its
  // size is rounded up, so a fractional frame width such as 1200.5 still fits, in 1201 pixels.
  if (surface == 0 || !r->target_exists(surface)) {
    surface = r->create_target(static_cast<int>(std::ceil(frame_width)), static_cast<int>(std::ceil(frame_height)));
  }
  // Leaving here is only right because no draw state has changed yet; past this point the blend
  // mode, the colour-only switch and the target must all be put back at the end.
  if (!r->push_target(surface)) return;
  const gfx::BlendMode blend = r->blend_mode();
  r->clear(gfx::c_black, 0);
  // The sky's alpha is written once, not squared by blending into the transparent target.
  r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
  r->draw_image_stretched(spr_sky, 0, 0, 0, frame_width, frame_height, gfx::c_white, 1);
  // Everything else only colours the sky's shape: its alpha is never written.
  r->set_blend_mode(gfx::BlendMode::normal);
  r->set_colour_only(true);
  const double extra_w = frame_width - kDesignWidth, extra_h = frame_height - kDesignHeight;
  draw_if_in_range(*r, spr_cloud_1, 0, kCloud1X + extra_w / 2, kCloud1Y + extra_h, 1, frame_width);
  draw_if_in_range(*r, spr_cloud_2, 0, kCloud2X + extra_w / 2, kCloud2Y + extra_h, 1, frame_width);

  const double pitch = chempionat_levels_sprite_width;
  // Enough copies of the far hills to reach the frame's right edge however wide the view.
  const double far_left = kFarLayerSpeed * scroll.shift_x;
  // With a frame of 1400, a pitch of 1023 and a shift of -5000, far_left is -750 and 2150 / 1023
  // rounds up to 3 copies. The lower bound of 1 on the pitch avoids dividing by zero for a road
  // image one pixel wide.
  const int far_copies = std::max(2, static_cast<int>(std::ceil((frame_width - far_left) / std::max(1.0, pitch))));
  for (int k = 0; k < far_copies; ++k)
    draw_if_in_range(*r, spr_cloud_0, 0, far_left + k * pitch, base_line, 1, frame_width);

  // Drawing order decides what covers what: icons lie over the hills, the road over the icons, and
  // the play button over both. Subtracting the map's x and y turns object positions into target
  // positions.
  for (const auto& handle : icons) {
    const chempionship_level_icon* icon = handle.get();
    if (!icon || !icon->visible) continue;
    r->draw_image_ext(icon->sprite_index, static_cast<int>(icon->image_index), icon->x - x, icon->y - y, 1, 1, 0,
                      gfx::c_white, 1);
  }
  for (int k = 0; k < kMapSegments; ++k) {
    draw_if_in_range(*r, spr_road, 0, scroll.shift_x + k * pitch, base_line, 1, frame_width);
  }
  if (const chempionship_level_play_button* play = play_button.get()) {
    draw_if_in_range(*r, play->sprite_index, 0, play->x - x, play->y - y, play->draw_scale, frame_width);
  }
  r->set_colour_only(false);
  r->set_blend_mode(blend);
  r->pop_target();
}

void chempionship_level_selector::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // Placed again so that objects and road use the same shift even if it changed after on_step.
  place_elements();
  render_surface();
  if (surface != 0 && r->target_exists(surface)) r->draw_target(surface, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  r->draw_image_stretched(spr_frame, 0, x, y, frame_width, frame_height, gfx::c_white, image_alpha);
}

// The map owns its target, icons and play button, so it releases them here. A handle whose object
// is already gone gives null and is skipped.
void chempionship_level_selector::on_destroy() {
  if (gfx::Renderer* r = app::renderer(); r && surface) r->free_target(surface);
  surface = 0;
  for (const auto& handle : icons) {
    if (chempionship_level_icon* icon = handle.get()) icon->destroy();
  }
  icons.clear();
  if (chempionship_level_play_button* play = play_button.get()) play->destroy();
}

void chempionship_level_selector::on_scene_end() { destroy(); }

engine::Handle<chempionship_level_selector> create_chempionship_level_selector(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  // Without a current runtime the caller gets an empty handle, so the result needs a test before
  // use.
  if (!rt) return {};
  return rt->create<chempionship_level_selector>(x, y, kMapDepth);
}

}  // namespace br::menus
