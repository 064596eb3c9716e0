/*
 * Pins how classify_names sorts the string literals found in source code into names that the
 * images, skeletons or sounds must supply. The first test passes one literal at a time and reads
 * back which set holds it; the second passes none, so what comes out are the names it adds by
 * itself.
 */
#include "data/game_names.h"

#include <gtest/gtest.h>

namespace br::datatest {
namespace {

TEST(GameNames, SortsLiteralsByTheDataThatMustProvideThem) {
  struct Case {
    const char* literal;
    const char* kind;  // "image", "skeleton", "sound" or "" (not a required name)
  };
  const Case cases[] = {
      {"spr_pause_btn", "image"},
      {"pt_shape_zigzag", "image"},
      {"spr_mole_emotion_anim", "skeleton"},
      {"spr_start_logo", "skeleton"},
      {"snd_honk", "sound"},
      {"spr_car_race_", ""},  // a stem, completed at run time
      {"spr_", ""},
      {"spr_tex_name", ""},  // a track-file key
      {"spr pause", ""},
      {"rm_start", ""},
  };
  for (const Case& c : cases) {
    // A literal in no set gives "", so "spr_car_race_" also shows that the names added for run
    // time don't include the bare stem.
    const GameNames names = classify_names({{c.literal, "x.cpp"}});
    const std::string kind = names.images.contains(c.literal)      ? "image"
                             : names.skeletons.contains(c.literal) ? "skeleton"
                             : names.sounds.contains(c.literal)    ? "sound"
                                                                   : "";
    EXPECT_EQ(kind, c.kind) << c.literal;
  }
}

TEST(GameNames, AddsTheNamesBuiltAtRunTime) {
  const GameNames names = classify_names({});
  for (const char* image :
       {"spr_car_race_0", "spr_car_race_7", "spr_car_race_wheel_3", "spr_car_garage_5_nitro", "pt_shape_snow"})
    EXPECT_TRUE(names.images.contains(image)) << image;
  for (const char* skeleton : {"spr_rocker_emotion_anim", "spr_skinny_guy_profile_anim", "spr_chest_anim"})
    EXPECT_TRUE(names.skeletons.contains(skeleton)) << skeleton;
  // An exact count: adding or dropping a built sound name means changing this number too.
  EXPECT_EQ(names.sounds.size(), 20u);
}

}  // namespace
}  // namespace br::datatest
