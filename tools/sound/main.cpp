// sound_synth: renders the game's sounds from their recipes to Ogg Vorbis files.
//   sound_synth <output folder> [name...]   renders the named sounds, or all of them
//   sound_synth --list                      prints every sound name
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "ogg_encoder.h"
#include "recipes.h"

int main(int argc, char** argv) {
  using namespace br::sound;
  if (argc < 2) {
    std::fprintf(stderr, "usage: sound_synth <output folder> [name...] | --list\n");
    return 2;
  }
  const std::vector<Recipe> recipes = all_recipes();
  if (std::string(argv[1]) == "--list") {
    for (const Recipe& r : recipes) std::printf("%s\n", r.name);
    return 0;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  std::vector<std::string> wanted(argv + 2, argv + argc);
  int rendered = 0;
  for (const Recipe& r : recipes) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), r.name) == wanted.end()) continue;
    Buffer sound;
    try {
      sound = r.render();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "sound_synth: %s: %s\n", r.name, e.what());
      return 1;
    }
    std::string error;
    // Music is long and stereo: a lower quality keeps the data folder small.
    const float quality = sound.channels == 2 ? 0.3f : 0.5f;
    if (!write_ogg(out / (std::string(r.name) + ".ogg"), sound, quality, error)) {
      std::fprintf(stderr, "sound_synth: %s: %s\n", r.name, error.c_str());
      return 1;
    }
    ++rendered;
  }
  if (rendered != static_cast<int>(wanted.empty() ? recipes.size() : wanted.size())) {
    std::fprintf(stderr, "sound_synth: unknown sound name among the arguments\n");
    return 1;
  }
  return 0;
}
