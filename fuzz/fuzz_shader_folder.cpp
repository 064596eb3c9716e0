// The shader folder's reader: the input is a folder of files, each "@@ <name>" on a line of its
// own followed by the file's bytes. The reader pairs every fragment shader with its vertex
// shader or the plain one, and reads nothing but what the folder holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/gfx/shader_folder.h"
#include "platform/storage/files.h"

namespace {

constexpr std::string_view kFileMark = "@@ ";

// A file name from the input, kept inside the folder: no separators, no "." or "..".
std::string safe_name(std::string_view raw) {
  std::string name;
  for (char c : raw)
    if (c != '/' && c != '\0') name += c;
  return name == "." || name == ".." ? std::string() : name.substr(0, 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  static const br::fuzz::ScratchFolder folder("shaders");
  folder.clear();
  std::string_view rest = br::fuzz::as_text(data, size);
  while (rest.starts_with(kFileMark)) {
    const std::size_t line_end = rest.find('\n');
    const std::string name = safe_name(rest.substr(kFileMark.size(), line_end - kFileMark.size()));
    rest = line_end == std::string_view::npos ? std::string_view{} : rest.substr(line_end + 1);
    const std::size_t next = rest.find(std::string("\n") + std::string(kFileMark));
    if (!name.empty()) folder.put(name, rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }

  const br::gfx::ShaderFolder shaders = br::gfx::read_shader_folder(folder.path());
  if (shaders.plain.has_value() !=
      (br::storage::present(folder.path() / "plain.vsh") && br::storage::present(folder.path() / "plain.fsh")))
    __builtin_trap();
  for (const auto& [name, sources] : shaders.programs) {
    if (name == "plain" || shaders.unreadable.contains(name) || !br::storage::present(folder.path() / (name + ".fsh")))
      __builtin_trap();
  }
  return 0;
}
