#pragma once
// The rasteriser's faces opened at one point size, and the choice of face per code point.
// Platform-internal: only this module's sources include it.
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/text/face_files.h"

namespace br::text {

class FaceSet {
 public:
  /// Opens every face of the chain at point_size, bold or regular. A file that does not open
  /// leaves its slot empty; on_missing is told its path.
  FaceSet(const std::vector<FaceFiles>& faces, int point_size, bool bold, void (*on_missing)(const std::string& path));
  ~FaceSet();
  FaceSet(const FaceSet&) = delete;
  FaceSet& operator=(const FaceSet&) = delete;

  /// Number of slots (the chain's length).
  int count() const { return static_cast<int>(fonts_.size()); }
  /// The font of slot i, or nullptr when it did not open.
  TTF_Font* font(int i) const;
  /// The face to draw c with: a neutral character stays with the previous face when that face
  /// holds it, then faces preferred for the script, then the chain in order; -1 when no face
  /// holds it or c is an invisible bidi control.
  int choose(char32_t c, const std::string& script, int previous) const;

 private:
  bool holds(int i, char32_t c) const;

  std::vector<TTF_Font*> fonts_;
  std::vector<std::vector<std::string>> scripts_;
};

/// True for bidi controls that steer the order of the text but draw nothing.
bool is_bidi_control(char32_t c);

}  // namespace br::text
