// A sound file damaged anywhere (a fuzzer's damaged headers made the earlier decoder write out of
// bounds) decodes to whole frames or gives nothing, as a whole file and as a looping stream.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ogg_writer.h"
#include "platform/audio/vorbis_file.h"
#include "support/temp_dir.h"

namespace br::audio::testing {
namespace {

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DamagedSoundFile, DecodesToWholeFramesOrGivesNothing) {
  br::test::TempDir dir;
  const auto good = dir.path() / "good.ogg";
  write_ogg(good, 2, 22050, tone(2, 22050, 0.2, 440));
  const std::string bytes = read_all(good);
  ASSERT_GT(bytes.size(), 200u);
  const auto damaged = dir.path() / "damaged.ogg";
  // Every few bytes of the headers and the first pages, each byte changed three ways, and the
  // file cut there.
  for (std::size_t at = 0; at < bytes.size() && at < 6000; at += 5) {
    for (int change = 0; change < 4; ++change) {
      std::string spoiled = bytes;
      if (change == 3) {
        spoiled.resize(at);
      } else {
        spoiled[at] = static_cast<char>(change == 0 ? 0 : change == 1 ? 0xff : spoiled[at] ^ 0x5a);
      }
      std::ofstream(damaged, std::ios::binary | std::ios::trunc) << spoiled;
      std::string error;
      const Pcm pcm = decode_file(damaged, error);
      ASSERT_TRUE(pcm.samples.empty() || pcm.samples.size() % pcm.channels == 0) << "byte " << at;
      auto stream = VorbisStream::open(damaged, error);
      if (!stream) continue;
      std::vector<std::int16_t> block(512 * static_cast<std::size_t>(stream->channels()));
      for (int i = 0; i < 4; ++i) ASSERT_LE(stream->read(block.data(), 512, true), 512u) << "byte " << at;
    }
  }
}

TEST(DamagedSoundFile, AFolderOrPipeUnderASoundsNameGivesNothingWithoutWaiting) {
  br::test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.ogg");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.ogg").c_str(), 0600), 0);
  for (const char* name : {"folder.ogg", "pipe.ogg"}) {
    std::string error;
    EXPECT_TRUE(decode_file(dir.path() / name, error).samples.empty()) << name;
    EXPECT_FALSE(VorbisStream::open(dir.path() / name, error)) << name;
  }
}

}  // namespace
}  // namespace br::audio::testing
