#pragma once
// volume_settings: the volume window, over the settings window or the race's pause window, in
// the screen layer. Two channels (effects, music), each with an icon that switches it on or
// off and a slider volume_change_slider; nothing is stored or heard until OK, which stores
// and applies both channels; CANCEL drops the changes.
#include <array>

#include "platform/engine/engine.h"
#include "ui/touch_pool.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// A channel of the volume window.
enum class sound_channel { effects = 0, music = 1 };

/// What a channel is stored and played as: its gain and on/off keys and its two sound types.
struct channel_keys {
  const char* gain_key;
  const char* on_key;
  int type_volume_1;
  int type_volume_2;
};
channel_keys keys_of(sound_channel channel);

/// The volume a channel switched on at 0 comes back at.
inline constexpr double kSwitchedOnVolume = 0.2;

class volume_settings;

class volume_change_slider : public ui::mtObj {
  BR_ENTITY_TYPE(volume_change_slider, ui::mtObj)
  /// The window holding the channel's working on/off copy, and the channel.
  engine::Handle<volume_settings> window;
  sound_channel channel = sound_channel::effects;
  /// The working volume, 0..1.
  double volume_progress = 0;
  /// A finger drags the slider.
  bool pressed = false;

  /// Binds the slider to its window and channel and takes the saved gain.
  void bind(engine::Handle<volume_settings> owner, sound_channel c);
  /// The track's left edge and width in the screen layer.
  double track_left() const;
  double track_width() const;

  /// The track and the knob wherever it stands: at full volume half the knob lies past the
  /// track's right end, and a finger on the knob still grabs it.
  bool hit_test(double px, double py) const override;
  void on_create() override;
  void on_mt_press() override;
  void on_mt_global_release() override;
  void on_step() override;
  void on_draw_gui() override;
};

class volume_settings : public engine::Entity {
  BR_ENTITY_TYPE(volume_settings, engine::Entity)
  ui::window_elements elements;
  /// Working copies of effect_on and music_on.
  bool effects_enable = true;
  bool music_enable = true;
  std::array<engine::Handle<volume_change_slider>, 2> sliders;

  /// The working on/off copy of a channel.
  bool& enabled(sound_channel c) { return c == sound_channel::effects ? effects_enable : music_enable; }
  /// Switches a channel's working copy; a channel switched on at volume 0 comes back at 0.2.
  void set_enabled(sound_channel c, bool on);
  /// Stores and applies both channels, saves and closes.
  void ok();
  /// Closes without storing anything.
  void cancel();

  void on_create() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_draw_gui() override;

 private:
  bool close_ = false;
};

/// Opens the volume window at (x, y) of the screen layer at that depth.
void create_volume_window(double x, double y, double depth);

}  // namespace br::menus
