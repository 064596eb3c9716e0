// The sound decoder on a file holding the input: a whole decode (short sounds) and a looping
// stream read (music), which must always return whole frames and never more than asked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/audio/vorbis_file.h"

namespace {
constexpr std::size_t kReadFrames = 1024;  // one block of a stream
constexpr int kReads = 8;                  // enough to loop a short file a few times
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  static const br::fuzz::ScratchFolder folder("ogg");
  const auto file = folder.put("sound.ogg", br::fuzz::as_text(data, size));

  std::string error;
  const br::audio::Pcm pcm = br::audio::decode_file(file, error);
  if (!pcm.samples.empty() && (pcm.channels < 1 || pcm.channels > 2 || pcm.samples.size() % pcm.channels != 0))
    __builtin_trap();

  auto stream = br::audio::VorbisStream::open(file, error);
  if (!stream) return 0;
  if (stream->channels() < 1 || stream->channels() > 2 || stream->rate() <= 0) __builtin_trap();
  std::vector<std::int16_t> block(kReadFrames * static_cast<std::size_t>(stream->channels()));
  for (int i = 0; i < kReads; ++i) {
    if (stream->read(block.data(), kReadFrames, true) > kReadFrames) __builtin_trap();
  }
  return 0;
}
