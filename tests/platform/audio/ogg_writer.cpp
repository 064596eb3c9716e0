/*
 * Encodes interleaved float samples into an Ogg Vorbis file and generates sine tones to feed it.
 * libvorbis turns blocks of samples into packets, libogg gathers packets into pages, and
 * write_pages puts finished pages on disk. The three header packets must come first, then the
 * audio, then a zero-length write that makes the encoder release what it still holds.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace br::audio::testing {
namespace {

// Flushing forces out a page even when it is only partly filled; otherwise a page comes out only
// once libogg has gathered enough. Each call yields one page, hence the loop.
void write_pages(std::FILE* out, ogg_stream_state& os, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
  }
}

}  // namespace

bool write_ogg(const std::filesystem::path& file, int channels, int rate, const std::vector<float>& samples) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
    std::fclose(out);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet header, comments, codes;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codes);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codes);
  // Vorbis audio has to begin on a fresh page, so the headers are flushed before any sample is
  // encoded.
  write_pages(out, os, true);

  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  constexpr std::size_t block = 1024;
  for (std::size_t at = 0;; at += block) {
    // With 4410 frames the passes take 1024 four times, then 314, then 0. Testing `at < frames`
    // first keeps the unsigned subtraction from wrapping on that last pass.
    const std::size_t n = at < frames ? std::min(block, frames - at) : 0;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * channels + c];
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        write_pages(out, os, false);
      }
    }
    // The loop ends only after the drain above, because the zero-length write is what brings out
    // the final packets.
    if (n == 0) break;
  }
  write_pages(out, os, true);
  // The encoder state refers to the vorbis_info, so the info is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // Closing writes out buffered data, so a full disk may show up only here.
  return std::fclose(out) == 0;
}

std::vector<float> tone(int channels, int rate, double seconds, double hertz) {
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> out(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const float v = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate));
    // All channels carry the same value, so a stereo tone is the mono one doubled.
    for (int c = 0; c < channels; ++c) out[i * channels + c] = v;
  }
  return out;
}

}  // namespace br::audio::testing
