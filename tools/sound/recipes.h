#pragma once
// Every sound of the game as a recipe: a function that renders it.
#include <vector>

#include "dsp.h"

namespace br::sound {

/// Peak of effects (about -3 dBFS) and of music (about 6 dB lower).
inline constexpr double kEffectPeak = 0.70;
inline constexpr double kMusicPeak = 0.35;

struct Recipe {
  const char* name;  ///< file stem of the rendered sound
  bool loop;         ///< rendered so that its last sample leads into its first
  Buffer (*render)();
};

/// The effects: one-shot, mono.
std::vector<Recipe> effect_recipes();
/// The loops: engine hum and low-fuel alarm (mono) and the two music tracks (stereo).
std::vector<Recipe> loop_recipes();
/// All of them.
std::vector<Recipe> all_recipes();

}  // namespace br::sound
