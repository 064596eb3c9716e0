/*
 * Pairs the fragment shaders of a folder with vertex shaders and sorts them into programs and
 * unreadable names. The plain pair is read first because its vertex text is the fallback for the
 * rest.
 */
#include "platform/gfx/shader_folder.h"

#include <system_error>

#include "platform/storage/files.h"

namespace br::gfx {

ShaderFolder read_shader_folder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  ShaderFolder out;
  const auto plain_vs = storage::read_text(folder / "plain.vsh");
  const auto plain_fs = storage::read_text(folder / "plain.fsh");
  if (plain_vs && plain_fs) out.plain = ShaderSources{*plain_vs, *plain_fs};

  std::error_code ec;
  // The error-code overloads end the loop on a missing folder instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& fsh = it->path();
    const std::string name = fsh.stem().string();
    if (fsh.extension() != ".fsh" || name == "plain") continue;
    fs::path vsh = fsh;
    vsh.replace_extension(".vsh");
    // A vertex file that is present but unreadable gets no fallback; its name goes to
    // `unreadable`.
    const auto vs = storage::present(vsh) ? storage::read_text(vsh) : plain_vs;
    const auto fs_text = storage::read_text(fsh);
    if (vs && fs_text) {
      out.programs[name] = {*vs, *fs_text};
    } else {
      out.unreadable.insert(name);
    }
  }
  return out;
}

}  // namespace br::gfx
