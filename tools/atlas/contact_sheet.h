#pragma once
// A review picture: frame 0 of every image on a grid, each with its name underneath.
#include <filesystem>

#include "atlas/atlas_build.h"

namespace atlas {

/// Rasterises (through the cache) and draws every image of `options.source` into `png`.
/// False when nothing could be drawn or the file could not be written.
bool write_contact_sheet(const BuildOptions& options, const std::filesystem::path& png);

}  // namespace atlas
