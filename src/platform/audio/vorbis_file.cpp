#include "platform/audio/vorbis_file.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace br::audio {
namespace {

std::string vorbis_error_text(int code) {
  switch (code) {
    case VORBIS_file_open_failure:
      return "cannot open the file";
    case VORBIS_unexpected_eof:
      return "the file ends too early";
    case VORBIS_invalid_first_page:
    case VORBIS_missing_capture_pattern:
      return "not an Ogg file";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
      return "not a valid Vorbis stream";
    case VORBIS_outofmem:
      return "out of memory";
    default:
      return "decoder error " + std::to_string(code);
  }
}

}  // namespace

Pcm decode_file(const std::filesystem::path& file, std::string& error) {
  Pcm pcm;
  auto stream = VorbisStream::open(file, error);
  if (!stream) return pcm;
  pcm.channels = stream->channels();
  pcm.rate = stream->rate();
  constexpr std::size_t block = 4096;
  std::size_t used = 0;
  for (;;) {
    pcm.samples.resize((used + block) * pcm.channels);
    const std::size_t got = stream->read(pcm.samples.data() + used * pcm.channels, block, false);
    used += got;
    if (got < block) break;
  }
  pcm.samples.resize(used * pcm.channels);
  if (used == 0) {
    error = "no audio in the file";
    pcm = Pcm{};
  }
  return pcm;
}

std::unique_ptr<VorbisStream> VorbisStream::open(const std::filesystem::path& file, std::string& error) {
  int code = 0;
  stb_vorbis* handle = stb_vorbis_open_filename(file.c_str(), &code, nullptr);
  if (!handle) {
    error = vorbis_error_text(code);
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(handle);
  if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0) {
    stb_vorbis_close(handle);
    error = "unsupported channel count or rate";
    return nullptr;
  }
  return std::unique_ptr<VorbisStream>(new VorbisStream(handle));
}

VorbisStream::VorbisStream(stb_vorbis* handle) : handle_(handle) {
  const stb_vorbis_info info = stb_vorbis_get_info(handle_);
  channels_ = info.channels;
  rate_ = static_cast<int>(info.sample_rate);
  frames_ = stb_vorbis_stream_length_in_samples(handle_);
}

VorbisStream::~VorbisStream() { stb_vorbis_close(handle_); }

std::size_t VorbisStream::read(std::int16_t* out, std::size_t frames, bool loop) {
  std::size_t done = 0;
  bool just_rewound = false;
  while (done < frames) {
    const int want = static_cast<int>((frames - done) * channels_);
    const int got = stb_vorbis_get_samples_short_interleaved(handle_, channels_, out + done * channels_, want);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      just_rewound = false;
      continue;
    }
    // End of the file: a loop starts over, unless the file gave nothing since the last start.
    if (!loop || just_rewound || !stb_vorbis_seek_start(handle_)) break;
    just_rewound = true;
  }
  return done;
}

}  // namespace br::audio
