// track_builder: turns the readable track sources under a folder into binary track files.
//   track_builder --source <folder> --out <data folder>
// A source <loc>/<kind>/<k>.json becomes <out>/maps/<loc>/<kind>/<k>_buffer.txt.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/json_read.h"
#include "platform/core/state_store.h"
#include "race/track/track_build.h"
#include "race/track/track_file.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  br::core::StateStore state;  // the editor settings the geometry code reads
  fs::path source, out;
  // Arguments are read as flag and value pairs. An unknown flag is skipped along with its value,
  // and a last flag without a value is ignored, which leaves its path empty for the check below.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--source")
      source = argv[i + 1];
    else if (flag == "--out")
      out = argv[i + 1];
  }
  if (source.empty() || out.empty()) {
    std::cerr << "usage: track_builder --source <folder> --out <data folder>\n";
    return 2;
  }
  int built = 0;
  for (const auto& item : fs::recursive_directory_iterator(source)) {
    if (!item.is_regular_file() || item.path().extension() != ".json") continue;
    const fs::path relative = fs::relative(item.path(), source);
    if (relative.parent_path().empty()) continue;  // only <loc>/<kind>/<k>.json
    std::ifstream in(item.path());
    const std::string name = relative.generic_string();
    const auto json = br::parse_json(in, name);
    std::string error;
    // Text that is not JSON never reaches build_track, so `error` stays empty and the message
    // below is chosen by the same test.
    const auto track = json.is_discarded() ? std::nullopt : br::race::build_track(json, error, name);
    if (!track) {
      std::cerr << item.path() << ": " << (json.is_discarded() ? "not JSON" : error) << "\n";
      // The first bad source ends the run; track files written before it stay on disk.
      return 1;
    }
    // With --out data, a/b/3.json becomes data/maps/a/b/3_buffer.txt.
    const fs::path target = out / "maps" / relative.parent_path() / (relative.stem().string() + "_buffer.txt");
    fs::create_directories(target.parent_path());
    const auto bytes = br::race::write_track_file(track->record, track->blob);
    // Binary mode despite the .txt name: newline translation would alter the bytes on some
    // platforms.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through write(), so this test covers the open too.
    if (!file) {
      std::cerr << target << ": cannot write\n";
      return 1;
    }
    ++built;
  }
  std::cout << "track_builder: " << built << " track files\n";
  return 0;
}
