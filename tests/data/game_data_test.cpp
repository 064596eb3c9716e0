// The built data folder provides every picture, animation and sound the code asks for.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/built_data.h"
#include "data/game_names.h"
#include "platform/anim/skeleton.h"

namespace br::datatest {
namespace {

// Each entry starts with a line break, so the list can follow a count directly in a failure
// message.
std::string list_missing(const std::vector<std::string>& missing) {
  std::ostringstream out;
  for (const std::string& line : missing) out << "\n  " << line;
  return out.str();
}

// Scanning the sources and parsing the index happens once for the whole suite. The tests share
// both results, so none may change them.
class GameData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    names_ = new GameNames(names_the_game_uses());
    index_ = new AtlasIndex(load_atlas_index());
  }
  static void TearDownTestSuite() {
    delete names_;
    delete index_;
  }
  // A name in the code does not tell whether the picture is a plain image or a repeat-wrapped
  // texture, so either set satisfies it.
  static bool has_picture(const std::string& name) {
    return index_->images.contains(name) || index_->textures.contains(name);
  }
  static GameNames* names_;
  static AtlasIndex* index_;
};
GameNames* GameData::names_ = nullptr;
AtlasIndex* GameData::index_ = nullptr;

TEST_F(GameData, EveryPictureTheCodeNamesIsBuilt) {
  // Stops here when the index could not be read; otherwise every picture would be listed as
  // missing.
  ASSERT_FALSE(index_->images.empty()) << "no atlas index in " << data_folder();
  std::vector<std::string> missing;
  for (const auto& [name, where] : names_->images)
    if (!has_picture(name)) missing.push_back(name + " (" + where + ")");
  EXPECT_TRUE(missing.empty()) << missing.size() << " pictures missing from the atlas:" << list_missing(missing);
}

TEST_F(GameData, EverySoundTheCodeNamesIsRendered) {
  std::vector<std::string> missing;
  for (const auto& [name, where] : names_->sounds) {
    std::error_code ec;
    // An empty file gives 0. A missing one gives the largest uintmax_t, not 0, so the error code
    // has to be tested as well, after the call has set it.
    if (std::filesystem::file_size(sound_file(name), ec) == 0 || ec) missing.push_back(name + " (" + where + ")");
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " sounds missing:" << list_missing(missing);
}

TEST_F(GameData, EverySkeletonLoadsAndDrawsOnlyBuiltPictures) {
  std::vector<std::string> missing;
  for (const auto& [name, where] : names_->skeletons) {
    const auto skeleton = anim::Skeleton::load_file(skeleton_file(name).string());
    if (!skeleton) {
      missing.push_back(name + " (" + where + "): no loadable skeleton file");
      continue;
    }
    // Skeleton parts must be atlas images; unlike has_picture, this does not accept a
    // repeat-wrapped texture.
    auto check = [&](const anim::ImagePart& part, const std::string& owner) {
      if (!index_->images.contains(part.image)) missing.push_back(name + ": " + owner + " draws " + part.image);
    };
    for (const anim::Bone& bone : skeleton->bones)
      if (bone.part) check(*bone.part, "bone " + bone.name);
    // Skins carry parts of their own, keyed by bone, so a picture used only by a skin would be
    // missed by the bone loop.
    for (const anim::Skin& skin : skeleton->skins)
      for (const auto& [bone, part] : skin.parts) check(part, "skin " + skin.name);
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " skeleton faults:" << list_missing(missing);
}

// A frame a part or a frame track asks for must exist, or the figure draws a wrong picture.
TEST_F(GameData, SkeletonFramesExistInTheirPictures) {
  std::vector<std::string> faults;
  for (const auto& [name, _] : names_->skeletons) {
    const auto skeleton = anim::Skeleton::load_file(skeleton_file(name).string());
    if (!skeleton) continue;  // reported above
    // Gives the number of frames, so a picture with 4 frames accepts 0 to 3. Callers check that
    // the image is in the index first, because operator[] on this non-const json would insert a
    // null entry for an unknown name.
    auto frames_of = [&](const std::string& image) -> int {
      const auto& entry = index_->json["images"][image];
      return entry.contains("frames") ? static_cast<int>(entry["frames"].size()) : 0;
    };
    for (const anim::Bone& bone : skeleton->bones)
      if (bone.part && index_->images.contains(bone.part->image) && bone.part->frame >= frames_of(bone.part->image))
        faults.push_back(name + ": bone " + bone.name + " frame " + std::to_string(bone.part->frame));
    for (const anim::Clip& clip : skeleton->clips)
      for (const anim::Track& track : clip.tracks) {
        // Only in frame tracks are the key values picture frames.
        if (track.channel != anim::BoneChannel::frame) continue;
        // The keys are checked against the picture of the bone's own part; a bone without a part
        // has no frames to compare.
        const auto& part = skeleton->bones[static_cast<std::size_t>(track.bone)].part;
        if (!part || !index_->images.contains(part->image)) continue;
        for (const anim::Key& key : track.keys)
          if (key.value < 0 || key.value >= frames_of(part->image))
            faults.push_back(name + ": clip " + clip.name + " frame " + std::to_string(key.value));
      }
  }
  EXPECT_TRUE(faults.empty()) << list_missing(faults);
}

TEST_F(GameData, FiguresHaveTheClipsTheGamePlays) {
  struct Need {
    std::string skeleton;
    std::vector<std::string> clips;
  };
  const std::vector<std::string> driver_clips = {"idle",          "action_rides", "overtaking",   "accident",
                                                 "accident_idle", "first_place",  "second_place", "third_place"};
  // The chest has one fixed skeleton, while each driver adds two: an emotion figure with the full
  // clip list and a profile figure with the idle and podium clips only.
  std::vector<Need> needs = {{std::string(kChestSkeleton), {"open", "idle_open"}}};
  for (const std::string& driver : driver_names()) {
    needs.push_back({"spr_" + driver + "_emotion_anim", driver_clips});
    needs.push_back({"spr_" + driver + "_profile_anim", {"idle", "first_place", "second_place", "third_place"}});
  }
  for (const Need& need : needs) {
    const auto skeleton = anim::Skeleton::load_file(skeleton_file(need.skeleton).string());
    if (!skeleton) continue;  // reported above
    for (const std::string& clip : need.clips) {
      EXPECT_NE(skeleton->find_clip(clip), nullptr) << need.skeleton << " " << clip;
    }
    // Checked only where the clip exists, so a missing one is reported once, by the loop above.
    // The length is in frames, as the division by fps in the logo test shows.
    if (const anim::Clip* rides = skeleton->find_clip("action_rides")) {
      EXPECT_GE(rides->length, 19) << need.skeleton << ": the ride cheer is shorter than its cue";
    }
  }
  // The chest window waits for "open" to end before it shows the rewards.
  if (const auto chest = anim::Skeleton::load_file(skeleton_file(std::string(kChestSkeleton)).string())) {
    // A looping clip would have no end to wait for.
    if (const anim::Clip* open = chest->find_clip("open")) {
      EXPECT_FALSE(open->loop);
    }
    if (const anim::Clip* idle = chest->find_clip("idle_open")) {
      EXPECT_TRUE(idle->loop);
    }
  }
}

// The start screen plays the logo's first clip once and leaves when it ends; its jingle must
// not outlast it.
TEST_F(GameData, StartLogoEndsAfterItsJingle) {
  const auto logo = anim::Skeleton::load_file(skeleton_file("spr_start_logo").string());
  ASSERT_TRUE(logo && !logo->clips.empty());
  const anim::Clip& clip = logo->clips.front();
  // Frames divided by frames per second: a length of 90 at 30 fps is 3 seconds, inside the 1.5 to
  // 4 second window.
  const double logo_seconds = clip.length / clip.fps;
  EXPECT_GE(logo_seconds, 1.5);
  EXPECT_LE(logo_seconds, 4.0);

  int error = 0;
  // Returns null when the file is missing or is not Ogg Vorbis, so the assertion must come before
  // the length is read.
  stb_vorbis* jingle = stb_vorbis_open_filename(sound_file("snd_start_logo").c_str(), &error, nullptr);
  ASSERT_NE(jingle, nullptr) << "snd_start_logo does not decode";
  const double jingle_seconds = stb_vorbis_stream_length_in_seconds(jingle);
  // Closed before the comparison, since the length is already copied out.
  stb_vorbis_close(jingle);
  EXPECT_LE(jingle_seconds, logo_seconds);
}

// Track sources name road and ground textures and decoration files; all of them must be built.
TEST_F(GameData, TrackSourcesNameBuiltTexturesAndPictures) {
  std::vector<std::string> missing;
  int tracks = 0;
  const auto root = std::filesystem::path(BR_SOURCE_DIR) / "data" / "tracks";
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    std::ifstream in(it->path());
    const auto track = nlohmann::json::parse(in, nullptr, false);
    if (!track.is_object()) {
      missing.push_back(it->path().string() + ": not JSON");
      continue;
    }
    // Counts only files that parsed to an object; the check after the walk then fails if the
    // folder is missing or holds no tracks, which would otherwise pass with nothing examined.
    ++tracks;
    const std::string file = it->path().filename().string();
    // A track without one of these lists falls back to an empty array and adds no entries.
    for (const char* list : {"roads", "grounds"})
      for (const auto& entry : track.value(list, nlohmann::json::array())) {
        const std::string texture = entry.value("texture", std::string());
        // An entry may leave out its texture, but a named one must be in the repeat-wrapped set; a
        // plain atlas image of that name does not count.
        if (!texture.empty() && !index_->textures.contains(texture)) missing.push_back(file + ": texture " + texture);
      }
    for (const auto& sprite : track.value("sprites", nlohmann::json::array())) {
      const std::string path = sprite.value("path", std::string());
      // Decorations are separate files below the data folder, not atlas images, so the disk is
      // checked instead of the index.
      if (!std::filesystem::is_regular_file(data_folder() / path)) missing.push_back(file + ": picture " + path);
    }
  }
  EXPECT_GT(tracks, 0);
  // Tracks can share a missing file, and std::unique drops only neighbouring duplicates, so the
  // list is sorted first.
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_TRUE(missing.empty()) << list_missing(missing);
}

TEST_F(GameData, AtlasPagesFitTheTextureLimit) {
  constexpr std::uint32_t kMaxSide = 4096;
  ASSERT_FALSE(index_->pages.empty());
  // Filled in page order, so a frame's page number indexes it directly.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
  for (const std::string& page : index_->pages) {
    const auto size = page_size(data_folder() / "atlas" / page);
    // Stops the test at a bad page: skipping it would shift the later sizes, and the lines below
    // dereference the result.
    ASSERT_TRUE(size) << page << " is not a page file";
    EXPECT_LE(size->first, kMaxSide) << page;
    EXPECT_LE(size->second, kMaxSide) << page;
    sizes.push_back(*size);
  }
  // Every frame lies on its page.
  for (const auto& [name, image] : index_->json["images"].items())
    for (const auto& frame : image["frames"]) {
      // A frame without a page gets -1 and fails the range check, which must stop the test before
      // the number is used as an index.
      const auto page = frame.value("page", -1);
      ASSERT_TRUE(page >= 0 && page < static_cast<int>(sizes.size())) << name;
      const auto [w, h] = sizes[static_cast<std::size_t>(page)];
      // A frame may touch the page's edge but not cross it: on a page 4096 wide, x 4000 with w 96
      // ends at 4096 and fits, while w 97 does not. A missing x or y counts as -1 and fails.
      EXPECT_TRUE(frame.value("x", -1) >= 0 && frame.value("y", -1) >= 0 &&
                  frame.value("x", 0) + frame.value("w", 0) <= static_cast<int>(w) &&
                  frame.value("y", 0) + frame.value("h", 0) <= static_cast<int>(h))
          << name << " leaves page " << page;
    }
}

TEST_F(GameData, DataFolderStaysUnder40Megabytes) {
  const std::uintmax_t bytes = folder_bytes(data_folder());
  // A missing folder totals 0 bytes and would pass the upper limit unnoticed.
  EXPECT_GT(bytes, 0u);
  // Decimal megabytes: the total must stay below 40,000,000 bytes.
  EXPECT_LT(bytes, 40u * 1000 * 1000) << "data folder: " << bytes << " bytes";
}

}  // namespace
}  // namespace br::datatest
