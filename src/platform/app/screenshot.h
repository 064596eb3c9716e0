#pragma once
// Writes what the default framebuffer shows as a PNG file.
#include <string>

namespace br::app {

/// Reads width x height pixels of the current context's default framebuffer (bottom-up in GL)
/// and saves them top-down as an RGBA PNG. False, with one log line, on failure.
bool save_framebuffer_png(const std::string& file, int width, int height);

}  // namespace br::app
