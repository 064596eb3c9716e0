#pragma once
// Which font files the rasteriser draws with. Free of SDL types so the game can name them.
#include <string>
#include <vector>

namespace br::text {

/// One face of the rasteriser's chain: its regular and bold files, and the scripts it is
/// preferred for (ISO 15924 tags such as "Arab"). The first face of a chain sets the line
/// metrics and draws whatever no preferred face covers.
struct FaceFiles {
  std::string regular;               ///< path of the regular TTF
  std::string bold;                  ///< path of the bold TTF (the regular one when empty)
  std::vector<std::string> scripts;  ///< scripts this face draws before the rest of the chain
};

/// The shipped chain, read from font_dir ("<data root>/fonts"): DejaVu Sans for Latin,
/// Cyrillic, symbols and anything else it holds; Noto Sans Arabic for Arabic script; Noto Sans
/// Devanagari, Noto Sans Thai and Droid Sans Fallback (Chinese) where the folder has them (a
/// missing one costs one log line, and its letters are left out).
std::vector<FaceFiles> default_faces(const std::string& font_dir);

}  // namespace br::text
