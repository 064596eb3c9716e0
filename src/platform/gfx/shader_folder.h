#pragma once
// The shader sources of the data folder's "shaders": a fragment shader "<name>.fsh" with its own
// vertex shader "<name>.vsh" or, without one, the plain shader's. Read through the storage
// layer, so a folder, pipe or device under a shader's name is unreadable rather than a hang.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace br::gfx {

struct ShaderSources {
  std::string vertex, fragment;
};

struct ShaderFolder {
  /// "plain.vsh" and "plain.fsh", when both can be read.
  std::optional<ShaderSources> plain;
  /// Every other fragment shader by name, with its vertex shader.
  std::map<std::string, ShaderSources, std::less<>> programs;
  /// Names of the fragment shaders whose sources cannot be read.
  std::set<std::string, std::less<>> unreadable;
};

/// Reads the folder; a missing folder gives no shaders.
ShaderFolder read_shader_folder(const std::filesystem::path& folder);

}  // namespace br::gfx
