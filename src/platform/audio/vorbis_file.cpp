/*
 * Decodes Ogg Vorbis from memory: the file's bytes are loaded in one go, and libvorbisfile pulls
 * them through the read, seek and tell callbacks. VorbisStream::open() checks that the stream is
 * mono or stereo with a positive rate before an object exists, so read() can rely on both.
 * decode_file() is built on the same stream and calls read() without looping until a block comes
 * back short. Each stream has its own decoder and read position, so two streams of one file do not
 * disturb each other.
 */
#include "platform/audio/vorbis_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/storage/files.h"

namespace br::audio {
namespace {

std::string vorbis_error_text(int code) {
  switch (code) {
    case OV_EREAD:
      return "the file cannot be read";
    case OV_ENOTVORBIS:
      return "not an Ogg Vorbis file";
    case OV_EVERSION:
    case OV_EBADHEADER:
      return "not a valid Vorbis stream";
    default:
      return "decoder error " + std::to_string(code);
  }
}

// The file's bytes, which the decoder reads through these callbacks.
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  std::size_t at = 0;
};

std::size_t read_bytes(void* out, std::size_t size, std::size_t count, void* source) {
  auto& file = *static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  // Hands out whole items only. `at` never passes the end, so the subtraction cannot wrap, and at
  // the end the result is 0.
  const std::size_t items = std::min(count, (file.bytes.size() - file.at) / size);
  if (items == 0) return 0;
  std::memcpy(out, file.bytes.data() + file.at, items * size);
  file.at += items * size;
  return items;
}

int seek_bytes(void* source, ogg_int64_t offset, int whence) {
  auto& file = *static_cast<MemoryFile*>(source);
  const auto size = static_cast<ogg_int64_t>(file.bytes.size());
  const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.at) : size;
  // Tested before adding, so a huge offset cannot overflow. With 100 bytes and the position at 40,
  // SEEK_CUR accepts -40 to 60; a refused seek leaves the position alone.
  if (offset < -from || offset > size - from) return -1;
  file.at = static_cast<std::size_t>(from + offset);
  return 0;
}

long tell_bytes(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

// No close callback: the bytes belong to Decoder and are freed with it.
constexpr ov_callbacks kMemoryCallbacks{read_bytes, seek_bytes, nullptr, tell_bytes};

// Bytes per sample of the decoded stream: 16-bit, little-endian, signed.
constexpr int kSampleBytes = 2;

}  // namespace

// The library keeps a pointer to `file`, so a Decoder must stay at one address once opened; moving
// the unique_ptr does not move it. ov_clear runs before the members are destroyed, and only after
// a successful open.
struct VorbisStream::Decoder {
  MemoryFile file;
  OggVorbis_File vorbis{};
  bool open = false;
  ~Decoder() {
    if (open) ov_clear(&vorbis);
  }
};

Pcm decode_file(const std::filesystem::path& file, std::string& error) {
  Pcm pcm;
  auto stream = VorbisStream::open(file, error);
  if (!stream) return pcm;
  pcm.channels = stream->channels();
  pcm.rate = stream->rate();
  constexpr std::size_t block = 4096;
  std::size_t used = 0;
  for (;;) {
    // Grows by a block per round and is trimmed afterwards: 10000 frames arrive as 4096, 4096 and
    // 1808, and the 12288 frames of room are cut to 10000.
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
  auto decoder = std::make_unique<Decoder>();
  auto bytes = storage::read_binary(file);
  if (!bytes) {
    error = "cannot open the file";
    return nullptr;
  }
  decoder->file.bytes = std::move(*bytes);
  const int code = ov_open_callbacks(&decoder->file, &decoder->vorbis, nullptr, 0, kMemoryCallbacks);
  if (code != 0) {
    error = vorbis_error_text(code);
    return nullptr;
  }
  decoder->open = true;
  const vorbis_info* info = ov_info(&decoder->vorbis, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    error = "unsupported channel count or rate";
    return nullptr;
  }
  return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(decoder)));
}

VorbisStream::VorbisStream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {
  const vorbis_info* info = ov_info(&decoder_->vorbis, -1);
  channels_ = info->channels;
  rate_ = static_cast<int>(info->rate);
  // ov_pcm_total returns a negative code when it cannot tell the length; that becomes 0.
  frames_ = std::max<ogg_int64_t>(ov_pcm_total(&decoder_->vorbis, -1), 0);
}

VorbisStream::~VorbisStream() = default;

std::size_t VorbisStream::read(std::int16_t* out, std::size_t frames, bool loop) {
  OggVorbis_File* vorbis = &decoder_->vorbis;
  const std::size_t frame_bytes = static_cast<std::size_t>(channels_) * kSampleBytes;
  std::size_t done = 0;
  bool just_rewound = false;
  while (done < frames) {
    int section = 0;
    // ov_read takes its length as an int, so the request is capped. It may also return less than
    // asked, which is why the loop goes on until `frames` are done.
    const long want = static_cast<long>(std::min<std::size_t>((frames - done) * frame_bytes, 1 << 20));
    const long got =
        ov_read(vorbis, reinterpret_cast<char*>(out + done * channels_), want, 0, kSampleBytes, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    // A chained file may change its channel count part-way: the rest cannot fill this stream.
    const vorbis_info* info = got > 0 ? ov_info(vorbis, section) : nullptr;
    if (got > 0 && info && info->channels == channels_) {
      done += static_cast<std::size_t>(got) / frame_bytes;
      just_rewound = false;
      continue;
    }
    // The end of the file (or data it cannot decode): a loop starts over, unless the file gave
    // nothing since the last start.
    if (!loop || just_rewound || ov_raw_seek(vorbis, 0) != 0) break;
    // If the next read yields nothing either, the loop ends here instead of rewinding forever; any
    // decoded block clears the flag.
    just_rewound = true;
  }
  return done;
}

}  // namespace br::audio
