/*
 * Edits the effects and music volumes on working copies and commits them on OK.
 * create_volume_window makes the window entity, whose on_create reads the saved on/off flags,
 * builds the controls and binds one slider to each channel. Icons and sliders both write the
 * window's flags, while each slider keeps its own working volume. ok() copies both into the
 * progress map and the sound manager, then saves. OK and CANCEL both end by setting close_, which
 * the end step turns into destruction of the window and its elements.
 */
#include "menus/windows/settings/volume_window.h"

#include <algorithm>
#include <cmath>

#include "locale/get_text.h"
#include "menus/windows/window_parts.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"

namespace br::menus {
namespace {

using windows::TextLook;

// Offsets from the window's own position, with y growing downward: the effects icon sits 141 left
// of and 61 above it, the music icon 57 below.
constexpr double kIconDx = -141, kEffectsIconDy = -61, kMusicIconDy = 57;
constexpr double kSliderDx = -86, kEffectsSliderDy = -59, kMusicSliderDy = 59;
constexpr double kDialogButtonDx = 91, kDialogButtonDy = 153;
constexpr double kTitleDx = -187, kTitleDy = -138;
constexpr double kChannelTitleDx = -87, kEffectsTitleDy = -84, kMusicTitleDy = 34;

gfx::ImageId image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

// Null without a renderer or for image id 0, which image() gives when there is no renderer, so
// callers need a fallback.
const gfx::ImageInfo* info(gfx::ImageId id) {
  gfx::Renderer* r = app::renderer();
  return r && id ? &r->images().info(id) : nullptr;
}

void add_icon(volume_settings& w, sound_channel c, double ix, double iy, const char* picture) {
  auto icon = w.runtime().create<ui::castomize_button>(ix, iy, w.depth - 2);
  ui::castomize_button* b = icon.get();
  if (!b) return;
  b->sprite_index = image(picture);
  b->draw_in_gui = b->mt_gui = true;
  // The hooks keep a handle instead of a reference to w and look the window up on each call, so
  // they do nothing once it no longer resolves.
  const auto self = w.handle_as<volume_settings>();
  b->left_released_handler = [self, c](ui::castomize_button&) {
    if (volume_settings* v = self.get()) v->set_enabled(c, !v->enabled(c));
  };
  b->draw_gui_handler = [self, c, rest_x = ix, rest_y = iy](ui::castomize_button& me) {
    me.standard_draw();
    volume_settings* v = self.get();
    gfx::Renderer* r = app::renderer();
    // Drawn after the icon so that it lies on top, at the same press scale, but at the position
    // the icon was created at.
    if (v && r && !v->enabled(c)) {
      const double s = me.draw_scale * me.scale;
      r->draw_image_ext(r->image("spr_volume_off"), 0, rest_x, rest_y, s, s, 0, gfx::c_white, me.image_alpha);
    }
  };
  w.elements.add_element(icon);
}

// Both buttons share one picture: frame 0 is CANCEL and frame 1 is OK, and `ok` picks the method
// the release runs.
void add_dialog_button(volume_settings& w, double bx, double by, int frame, const char* key, bool ok) {
  TextLook look;
  look.letter_height = 24;
  look.wrap_width = 200;
  look.width_limit = 110;
  look.screen_layer = true;
  auto button =
      windows::make_labelled_button(bx, by, w.depth - 2, "spr_close_volume_settings", locale::get_text(key), 0, look);
  if (ui::castomize_button* b = button.get()) {
    b->image_index = frame;
    const auto self = w.handle_as<volume_settings>();
    b->left_released_handler = [self, ok](ui::castomize_button&) {
      if (volume_settings* v = self.get()) ok ? v->ok() : v->cancel();
    };
  }
  w.elements.add_element(button);
}

}  // namespace

// volume_settings::on_create reads the two on/off keys as its own literals, so a key renamed here
// must be renamed there too.
channel_keys keys_of(sound_channel channel) {
  if (channel == sound_channel::music) return {"music_gain", "music_on", 1, 2};
  return {"effect_gain", "effect_on", 0, 3};
}

// ---- the slider ----

void volume_change_slider::on_create() {
  sprite_index = image("spr_volume_slider_track");
  mt_gui = true;
}

// Must follow creation: an unbound slider has volume 0 and draws as off. A gain that was never
// saved counts as full volume.
void volume_change_slider::bind(engine::Handle<volume_settings> owner, sound_channel c) {
  window = owner;
  channel = c;
  volume_progress = std::clamp(runtime::progress_number(keys_of(c).gain_key, 1), 0.0, 1.0);
}

// x is where the image's origin lands, so the origin offset is taken off; this holds because the
// track is drawn at scale 1.
double volume_change_slider::track_left() const {
  const gfx::ImageInfo* i = info(sprite_index);
  return i ? x - i->xorigin : x;
}

double volume_change_slider::track_width() const {
  const gfx::ImageInfo* i = info(sprite_index);
  return i ? i->width : 1;
}

bool volume_change_slider::hit_test(double px, double py) const {
  if (mtObj::hit_test(px, py)) return true;
  const gfx::ImageInfo* track = info(sprite_index);
  const gfx::ImageInfo* knob = info(image("spr_volume_slider_knob"));
  if (!track || !knob) return false;
  // With the track's left edge at 100, a width of 200 and full volume, the knob's centre is at
  // 300; a knob 40 wide is then grabbed from 280 to 320.
  const double knob_x = track_left() + track_width() * volume_progress;
  const double knob_y = y - track->yorigin + track->height / 2.0;
  return std::abs(px - knob_x) <= knob->width / 2.0 && std::abs(py - knob_y) <= knob->height / 2.0;
}

void volume_change_slider::on_mt_press() { pressed = true; }

void volume_change_slider::on_mt_global_release() { pressed = false; }

// The volume follows the finger's x alone. With the left edge at 100 and a width of 200, x = 150
// gives 0.25, and x = 90 gives -0.05, clamped to 0. The minimum width of 1 prevents a division by
// zero.
void volume_change_slider::on_step() {
  if (!pressed) return;
  volume_progress = std::clamp((mt_mouse_x - track_left()) / std::max(1.0, track_width()), 0.0, 1.0);
  // Dragged to the far left the channel goes off; anywhere else it is on.
  if (volume_settings* w = window.get()) w->enabled(channel) = volume_progress > 0;
}

void volume_change_slider::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const volume_settings* w = window.get();
  // enabled() is not const, so the flag is picked by hand here. A slider without a window draws as
  // off.
  const bool on = w && (channel == sound_channel::effects ? w->effects_enable : w->music_enable);
  r->draw_image_ext(sprite_index, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  const gfx::ImageInfo* track = info(sprite_index);
  const double left = track_left(), width = track_width();
  const double top = track ? y - track->yorigin : y, height = track ? track->height : 0;
  // Set after the track is drawn, so only the fill and knob turn grey; the plain shader must come
  // back at the end or later draws would be grey too.
  if (!on) r->set_shader(r->shader("shd_desaturateL"));
  const gfx::ImageId fill = image("spr_volume_slider_fill");
  if (const gfx::ImageInfo* f = info(fill)) {
    // Crops the fill from the left instead of squeezing it: at 0.25 a picture 200 wide shows its
    // first 50 pixels, centred on the track's height.
    r->draw_image_part(fill, 0, 0, 0, volume_progress * f->width, f->height, left, top + (height - f->height) / 2, 1, 1,
                       0, gfx::c_white, image_alpha);
  }
  r->draw_image_ext(image("spr_volume_slider_knob"), 0, left + width * volume_progress, top + height / 2, 1, 1, 0,
                    gfx::c_white, image_alpha);
  if (!on) r->set_shader(gfx::plain_shader);
}

// ---- the window ----

void create_volume_window(double x, double y, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  // One volume window at a time: a second request while one exists is dropped.
  if (!rt || rt->count_of<volume_settings>() > 0) return;
  rt->create<volume_settings>(x, y, depth);
}

void volume_settings::on_create() {
  // The blocker goes behind the panel at depth + 5, while texts at depth - 1 and controls at depth
  // - 2 stand in front.
  elements.add_element(ui::create_block_touchscreen(depth + 5, true, handle()));
  effects_enable = runtime::progress_number("effect_on", 1) != 0;
  music_enable = runtime::progress_number("music_on", 1) != 0;

  add_icon(*this, sound_channel::effects, x + kIconDx, y + kEffectsIconDy, "spr_volume_effects_icon");
  add_icon(*this, sound_channel::music, x + kIconDx, y + kMusicIconDy, "spr_volume_music_icon");
  add_dialog_button(*this, x - kDialogButtonDx, y + kDialogButtonDy, 0, "cancel_CAPS", false);
  add_dialog_button(*this, x + kDialogButtonDx, y + kDialogButtonDy, 1, "ok_CAPS", true);

  const double slider_y[2] = {y + kEffectsSliderDy, y + kMusicSliderDy};
  // The index doubles as the sound_channel value (effects 0, music 1); set_enabled and ok rely on
  // the same order.
  for (int i = 0; i < 2; ++i) {
    sliders[i] = runtime().create<volume_change_slider>(x + kSliderDx, slider_y[i], depth - 2);
    if (volume_change_slider* s = sliders[i].get())
      s->bind(handle_as<volume_settings>(), static_cast<sound_channel>(i));
    elements.add_element(sliders[i]);
  }

  TextLook title;
  title.halign = 0;
  title.letter_height = 24;
  title.wrap_width = 250;
  title.width_limit = 145;
  title.screen_layer = true;
  elements.add_element(
      windows::make_text(locale::get_text("volume_CAPS"), x + kTitleDx, y + kTitleDy, depth - 1, title));
  TextLook channel = title;
  channel.colour = gfx::c_white;
  channel.outline = 5;
  channel.letter_height = 22;
  channel.width_limit = 150;
  elements.add_element(windows::make_text(locale::get_text("effects_CAPS"), x + kChannelTitleDx, y + kEffectsTitleDy,
                                          depth - 1, channel));
  elements.add_element(
      windows::make_text(locale::get_text("music_CAPS"), x + kChannelTitleDx, y + kMusicTitleDy, depth - 1, channel));
}

// Switching off leaves the slider where it is, so a channel at 0.6 returns at 0.6; only one at 0
// is raised to 0.2. Dragging writes the flag directly and skips this.
void volume_settings::set_enabled(sound_channel c, bool on) {
  enabled(c) = on;
  volume_change_slider* s = sliders[static_cast<int>(c)].get();
  if (on && s && s->volume_progress <= 0) s->volume_progress = kSwitchedOnVolume;
}

void volume_settings::ok() {
  nlohmann::json& progress = runtime::runtime_state().gameProgress;
  for (int i = 0; i < 2; ++i) {
    const auto c = static_cast<sound_channel>(i);
    volume_change_slider* s = sliders[i].get();
    if (!s) continue;
    // A drag to 0 clears this flag, but a save holding gain 0 with the channel on can still bring
    // both here.
    const bool on = enabled(c);
    // A channel that is on is never stored silent.
    if (on && s->volume_progress <= 0) s->volume_progress = kSwitchedOnVolume;
    const channel_keys keys = keys_of(c);
    // The gain is stored even when the channel is off, so the slider reopens in place; only the
    // sound gets 0. Off at 0.6 stores 0.6 and false.
    progress[keys.gain_key] = s->volume_progress;
    progress[keys.on_key] = on;
    runtime::sm().chnage_volume_with_type(keys.type_volume_1, on ? s->volume_progress : 0);
    runtime::sm().chnage_volume_with_type(keys.type_volume_2, on ? s->volume_progress : 0);
  }
  runtime::save_setting();
  close_ = true;
}

void volume_settings::cancel() { close_ = true; }

// The buttons only ask: the window goes in its own end step, after the hook that asked.
void volume_settings::on_end_step() {
  if (close_) destroy();
}

// The controls, texts and blocker are entities of their own and would outlive the window without
// this.
void volume_settings::on_destroy() { elements.destroy_elements(); }

void volume_settings::on_draw_gui() {
  if (gfx::Renderer* r = app::renderer())
    r->draw_image_ext(r->image("spr_volume_panel"), 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
}

}  // namespace br::menus
