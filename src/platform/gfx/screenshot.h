#pragma once
// Writing the last drawn frame to a PNG file, for the host's `--screenshot FILE`.
#include <string>

#include "platform/gfx/renderer.h"

namespace br::gfx {

/// Reads the screen of the current frame and writes it as an opaque PNG (alpha set to 255, as
/// the window shows it). Returns false, with one log line, when there is nothing to read (the
/// null backend) or the file cannot be written.
bool write_screenshot(Renderer& renderer, const std::string& path);

}  // namespace br::gfx
