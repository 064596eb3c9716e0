/*
 * Encodes a float buffer to an Ogg Vorbis file: samples enter the encoder in blocks, finished
 * packets go into the Ogg stream, and write_pages puts its pages on disk. The three header packets
 * come first. A failed write ends the loop but still passes through the clean-up.
 */
#include "ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace br::sound {
namespace {

// Without flush, libogg hands out a page once enough data has gathered; with it, the remaining
// packets are forced out in a page that may be part full.
bool write_pages(std::FILE* out, ogg_stream_state& os, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out) !=
            static_cast<std::size_t>(page.header_len) ||
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out) !=
            static_cast<std::size_t>(page.body_len))
      return false;
  }
  return true;
}

}  // namespace

bool write_ogg(const std::filesystem::path& file, const Buffer& buffer, float quality, std::string& error) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot create " + file.string();
    return false;
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, buffer.channels, kRate, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(out);
    error = "the encoder refused the settings";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "sound_synth");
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
  // Flushing here makes the sound data start on a fresh page, as Vorbis in Ogg requires.
  bool ok = write_pages(out, os, true);

  const auto ch = static_cast<std::size_t>(buffer.channels);
  const std::size_t frames = buffer.frames();
  constexpr std::size_t block = 4096;
  // Runs once more after the last samples with n = 0: 10000 frames go in as 4096, 4096, 1808 and
  // 0. An empty buffer goes straight to 0.
  for (std::size_t at = 0; ok; at += block) {
    const std::size_t n = at < frames ? std::min(block, frames - at) : 0;
    if (n > 0) {
      float** channels = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      // The encoder takes one array per channel, so the interleaved samples are split: stereo
      // frame 10 comes from samples 20 and 21. They are clamped because mixed levels can pass 1.
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < ch; ++c) channels[c][i] = std::clamp(buffer.samples[(at + i) * ch + c], -1.f, 1.f);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end of the sound
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        ok = write_pages(out, os, false);
      }
    }
    if (n == 0) break;
  }
  ok = ok && write_pages(out, os, true);
  // The order matters: the block goes before the encoder state it belongs to, and vi last, since
  // that state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // Closing writes out buffered data, so a full disk may show only here.
  if (std::fclose(out) != 0) ok = false;
  if (!ok) error = "cannot write " + file.string();
  return ok;
}

}  // namespace br::sound
