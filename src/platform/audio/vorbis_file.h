#pragma once
// Ogg Vorbis decoding through libvorbisfile, the reference decoder (a damaged file made the
// lighter stb_vorbis write out of bounds): whole files for short sounds, incremental reads for
// streams (music), which loop back to their first sample without a gap. A file is read whole
// through the storage layer first, so a pipe or folder under its name is no sound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace br::audio {

/// Decoded 16-bit samples, interleaved by channel.
struct Pcm {
  int channels = 0;                   ///< 1 (mono) or 2 (stereo)
  int rate = 0;                       ///< samples per second per channel
  std::vector<std::int16_t> samples;  ///< frames × channels samples, channel by channel
  /// Number of sample frames (one sample per channel).
  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  /// Length in seconds.
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

/// Decodes a whole file. On failure returns an empty Pcm and puts the reason into `error`.
Pcm decode_file(const std::filesystem::path& file, std::string& error);

/// An open file decoded a block at a time.
class VorbisStream {
 public:
  /// Opens a file; nullptr (with the reason in `error`) when it is missing or not Ogg Vorbis.
  static std::unique_ptr<VorbisStream> open(const std::filesystem::path& file, std::string& error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  /// 1 (mono) or 2 (stereo).
  int channels() const { return channels_; }
  /// Samples per second per channel.
  int rate() const { return rate_; }
  /// Total length in sample frames, as the file's last page states it.
  std::int64_t frames() const { return frames_; }

  /// Decodes up to `frames` frames into `out` (room for frames × channels samples). With `loop`
  /// the file continues from its start after its end, so only a file that yields nothing ends
  /// early. Returns the frames written; fewer than asked only at the end of a non-looping read.
  std::size_t read(std::int16_t* out, std::size_t frames, bool loop);

 private:
  struct Decoder;
  explicit VorbisStream(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> decoder_;
  int channels_ = 0;
  int rate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace br::audio
