/*
 * Builds the font chain in order of precedence, adding a missing final slash so that "fonts" and
 * "fonts/" give the same paths, while an empty folder gives bare file names.
 */
#include "platform/text/face_files.h"

namespace br::text {

std::vector<FaceFiles> default_faces(const std::string& font_dir) {
  const std::string d = font_dir.empty() || font_dir.back() == '/' ? font_dir : font_dir + "/";
  return {
      {d + "DejaVuSans.ttf", d + "DejaVuSans-Bold.ttf", {}},
      {d + "NotoSansArabic-Regular.ttf", d + "NotoSansArabic-Bold.ttf", {"Arab"}},
      {d + "NotoSansDevanagari-Regular.ttf", d + "NotoSansDevanagari-Bold.ttf", {"Deva"}},
      {d + "NotoSansThai-Regular.ttf", d + "NotoSansThai-Bold.ttf", {"Thai"}},
      {d + "DroidSansFallbackFull.ttf", "", {"Hani"}},
  };
}

}  // namespace br::text
