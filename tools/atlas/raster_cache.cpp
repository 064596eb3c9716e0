/*
 * Compares a hash of an SVG's bytes and zoom with the one kept from an earlier run, and starts
 * rsvg-convert only when they differ or the PNG is gone. The constructor loads the hashes, png_for
 * updates them in memory, and save_manifest must run afterwards for the next run to see them.
 */
#include "atlas/raster_cache.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace atlas {
namespace fs = std::filesystem;
namespace {

std::string content_hash(const fs::path& file, int scale) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a, 64 bits
  // The zoom is hashed after the bytes because the PNG's name does not contain it; a change of
  // zoom alone must also lead to a new PNG.
  for (const unsigned char c : bytes + "@" + std::to_string(scale)) h = (h ^ c) * 1099511628211ull;
  return std::to_string(h);
}

// One PNG file name per SVG path, readable in the cache folder.
std::string cache_name(const fs::path& svg) {
  std::string name;
  // /data/menus/a.svg becomes data_menus_a.svg.png: the root is dropped, and so is the last
  // underscore.
  for (const auto& part : svg.relative_path()) name += part.string() + "_";
  name.pop_back();
  return name + ".png";
}

// Runs the program with a fixed argument vector (no shell); true when it exits with 0.
bool run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so argv[0] must be a path to the executable.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

RasterCache::RasterCache(fs::path rsvg, fs::path folder, int scale)
    : rsvg_(std::move(rsvg)), folder_(std::move(folder)), scale_(scale) {
  std::ifstream in(folder_ / "manifest.json");
  if (!in) return;
  // With exceptions off, a damaged manifest gives a value that is not an object; the cache then
  // starts empty.
  const auto manifest = nlohmann::json::parse(in, nullptr, false);
  if (!manifest.is_object()) return;
  for (const auto& [png, hash] : manifest.items())
    if (hash.is_string()) hashes_[png] = hash.get<std::string>();
}

std::optional<fs::path> RasterCache::png_for(const fs::path& svg, std::optional<int> scale) {
  const int zoom = scale.value_or(scale_);
  const fs::path absolute = fs::absolute(svg);
  const std::string name = cache_name(absolute);
  const fs::path png = folder_ / name;
  const std::string hash = content_hash(absolute, zoom);
  std::error_code ec;
  if (hashes_.count(name) && hashes_[name] == hash && fs::exists(png, ec)) {
    ++reused_;
    return png;
  }
  fs::create_directories(folder_, ec);
  // The old hash goes first: if the run fails, the manifest must not vouch for a PNG that may be
  // half written.
  hashes_.erase(name);
  if (!run({rsvg_.string(), "--zoom", std::to_string(zoom), "--format", "png", "--output", png.string(),
            absolute.string()})) {
    std::cerr << "atlas: rsvg-convert failed on " << svg << "\n";
    return std::nullopt;
  }
  hashes_[name] = hash;
  ++rasterised_;
  return png;
}

void RasterCache::save_manifest() const {
  std::ofstream(folder_ / "manifest.json") << nlohmann::json(hashes_).dump(1) << "\n";
}

}  // namespace atlas
