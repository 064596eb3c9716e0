#include "data/game_names.h"

#include <regex>

#include "data/built_data.h"

namespace br::datatest {

namespace {

constexpr int kCars = 8;
constexpr const char* kRunTime = "built at run time";

// Literals that look like picture names but are keys of a data file (a ground's texture and road
// strip fields), or the global names of pictures the menus load from files at run time, which
// are no atlas images (the main menu's
// car picture is checked by the menus' screenshot test; the garage's and the driver screen's
// backgrounds come with those screens; the generic dialogs' long button and rating picture are
// checked by the dialogs' tests).
const std::vector<std::string> kNotPictures = {
    "spr_tex_name", "spr_tex_road", "spr_main_menu_car_frame", "spr_garage_background", "spr_change_skin_bg",
    "spr_btn_long", "spr_dlg_pic"};

// Shapes of the particle system, asked for as "pt_shape_" + shape.
const std::vector<std::string> kParticleShapes = {"pixel",  "disk",  "square", "line",      "star",  "circle", "ring",
                                                  "sphere", "flare", "spark",  "explosion", "cloud", "smoke",  "snow"};

// Every sound the game plays, some of them by names held in tables.
const std::vector<std::string> kSounds = {"snd_click",
                                          "snd_successful_upgrade",
                                          "snd_no_money",
                                          "snd_car_register",
                                          "snd_open_car_fanfare",
                                          "snd_get_coin",
                                          "snd_drop_coin",
                                          "snd_distance_medal_pickup",
                                          "snd_finish_medal_pickup",
                                          "snd_get_fuel",
                                          "snd_nitro",
                                          "snd_countdown_start",
                                          "snd_last_car",
                                          "snd_power_up",
                                          "snd_start_logo",
                                          "snd_metal_crunch",
                                          "snd_engine",
                                          "snd_low_fuel",
                                          "snd_main_menu_music",
                                          "snd_race_music"};

bool is_skeleton_name(const std::string& name) {
  return name.ends_with("_anim") || name == "spr_start_logo" || name == kChestSkeleton;
}

void add_run_time_names(GameNames& names) {
  for (int car = 0; car < kCars; ++car) {
    const std::string n = std::to_string(car);
    for (const std::string& image :
         {"spr_car_race_" + n, "spr_car_race_wheel_" + n, "spr_car_garage_" + n, "spr_car_garage_" + n + "_nitro",
          "spr_car_no_active_garage_" + n, "spr_car_garage_shadow_" + n})
      names.images.emplace(image, kRunTime);
  }
  for (const std::string& shape : kParticleShapes) names.images.emplace("pt_shape_" + shape, kRunTime);
  for (const std::string& driver : driver_names()) {
    names.skeletons.emplace("spr_" + driver + "_emotion_anim", kRunTime);
    names.skeletons.emplace("spr_" + driver + "_profile_anim", kRunTime);
  }
  names.skeletons.emplace("spr_start_logo", kRunTime);
  names.skeletons.emplace(std::string(kChestSkeleton), kRunTime);
  for (const std::string& sound : kSounds) names.sounds.emplace(sound, kRunTime);
}

}  // namespace

const std::vector<std::string>& driver_names() {
  static const std::vector<std::string> names = {"skinny_guy", "panda_girl", "fat_guy", "goth_girl",
                                                 "banana_guy", "hillbilly",  "rocker"};
  return names;
}

GameNames classify_names(const std::vector<SourceLiteral>& literals) {
  static const std::regex picture("(spr|pt_shape)_[A-Za-z0-9_]*[A-Za-z0-9]");
  static const std::regex sound("snd_[A-Za-z0-9_]*[A-Za-z0-9]");
  GameNames names;
  for (const SourceLiteral& literal : literals) {
    const std::string& text = literal.text;
    if (std::regex_match(text, sound)) {
      names.sounds.emplace(text, literal.file);
    } else if (std::regex_match(text, picture)) {
      if (std::find(kNotPictures.begin(), kNotPictures.end(), text) != kNotPictures.end()) continue;
      (is_skeleton_name(text) ? names.skeletons : names.images).emplace(text, literal.file);
    }
  }
  add_run_time_names(names);
  return names;
}

GameNames names_the_game_uses() { return classify_names(literals_below(source_folder())); }

}  // namespace br::datatest
