#pragma once
// Ogg Vorbis output of the synthesiser (libvorbisenc).
#include <filesystem>
#include <string>

#include "dsp.h"

namespace br::sound {

/// Encodes a buffer at 44.1 kHz with the given Vorbis quality (-0.1 .. 1). Returns false, with
/// the reason in `error`, when the file cannot be written.
bool write_ogg(const std::filesystem::path& file, const Buffer& buffer, float quality, std::string& error);

}  // namespace br::sound
