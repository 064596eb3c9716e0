// Which pictures each scene draws: boots the game headless, visits every scene (the monkey
// taps around in each) and races in every location, and prints per scene the atlas page
// groups it draws from and the images of each group. Used to keep data/images/page_groups.json
// in step with the scenes: a scene should draw from its own groups and the shared ones only.
//
//   scene_pictures [FRAMES_PER_SCENE=600] [SEED=1]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gfx/null_renderer.h"
#include "race/scene/timedemo.h"
#include "runtime/boot.h"
#include "subsystems.h"
#include "support/headless.h"

namespace {

using namespace br;

constexpr double kTapChance = 0.05;
constexpr double kViewWidth = 1024, kViewHeight = 575;

// scene → group → image names
using Usage = std::map<std::string, std::map<std::string, std::set<std::string>>>;

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
  test::HeadlessOptions options;
  options.seed = seed;
  test::Headless game(options);
  auto* recorder = dynamic_cast<gfx::NullRenderer*>(&game.session().renderer());
  if (!recorder) return 1;
  std::vector<std::string> page_groups;
  {
    std::ifstream in(std::string(BR_BINARY_DIR) + "/data/atlas/index.json");
    const auto index = nlohmann::json::parse(in, nullptr, false);
    if (index.is_object() && index.contains("page_groups"))
      for (const auto& g : index["page_groups"]) page_groups.push_back(g.get<std::string>());
  }
  Usage usage;
  std::string label;
  std::string drawn_in;  // the scene the frame just run drew in: the one it started in
  game.on_frame_input([&](input::Frame&) {
    gfx::ImageRegistry& images = recorder->images();
    for (const gfx::DrawRecord& r : recorder->records()) {
      if (!r.image || !images.exists(r.image)) continue;
      const gfx::ImageInfo& info = images.info(r.image);
      const gfx::Frame& f = info.frames[images.wrap_frame(r.image, r.frame)];
      std::string group = "<" + std::string(f.kind == gfx::SourceKind::page ? "page" : "other") + ">";
      if (f.kind == gfx::SourceKind::page)
        group = f.source < page_groups.size() ? page_groups[f.source] + " p" + std::to_string(f.source)
                                              : "page " + std::to_string(f.source);
      usage[drawn_in][group].insert(info.name);
    }
    recorder->clear_records();
    drawn_in = label + game.runtime().scene_name();
  });
  install_subsystems();
  runtime::boot(game.runtime());
  game.step(600);

  std::mt19937 random(seed);
  std::uniform_real_distribution<double> chance(0, 1), xs(0, kViewWidth), ys(0, kViewHeight);
  auto monkey = [&](int n) {
    for (int i = 0; i < n; ++i) {
      if (chance(random) < kTapChance) game.tap(1, xs(random), ys(random));
      game.step();
    }
  };
  for (const char* scene : {"rm_main_menu", "rm_championship_race_menu", "rm_distance_race_menu", "rm_garage",
                            "rm_skin_change", "rm_select_language", "rm_shop"}) {
    game.runtime().start_scene(scene);
    label = std::string("visit ") + scene + " → ";
    monkey(frames);
  }
  for (const char* place : {"village", "aquapark", "winter", "championship"}) {
    game.runtime().start_scene("rm_main_menu");
    game.step(2);
    label = std::string("race ") + place + " → ";
    race::start_track_race(*race::timedemo_track(place));
    game.press(0, kViewWidth - 80, kViewHeight - 80);
    monkey(frames * 2);
    game.release(0, kViewWidth - 80, kViewHeight - 80);
  }
  for (const auto& [scene, groups] : usage) {
    std::printf("%s\n", scene.c_str());
    for (const auto& [group, names] : groups) {
      std::printf("  %s:", group.c_str());
      for (const auto& n : names) std::printf(" %s", n.c_str());
      std::printf("\n");
    }
  }
  return 0;
}
