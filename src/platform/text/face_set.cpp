/*
 * Opens a chain of fonts and picks one per code point. The constructor adds to fonts_ and scripts_
 * once per face even when opening fails, so an index means the same face in both and in the list
 * passed in. choose asks holds, which asks font, so an empty slot or a previous of -1 counts as
 * not having the character.
 */
#include "platform/text/face_set.h"

#include <algorithm>

#include "platform/text/ttf_session.h"

namespace br::text {

namespace {

// Neutral for the face choice: these draw the same in any face, so runs stay whole.
bool is_neutral(const std::string& script) { return script == "Zyyy" || script == "Zinh"; }

}  // namespace

bool is_bidi_control(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

FaceSet::FaceSet(const std::vector<FaceFiles>& faces, int point_size, bool bold,
                 void (*on_missing)(const std::string& path)) {
  for (const FaceFiles& f : faces) {
    const std::string& path = bold && !f.bold.empty() ? f.bold : f.regular;
    TTF_Font* font = open_font(path, point_size);
    if (font == nullptr && on_missing != nullptr) on_missing(path);
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.push_back(font);
    scripts_.push_back(f.scripts);
  }
}

FaceSet::~FaceSet() {
  for (TTF_Font* f : fonts_) {
    if (f != nullptr) TTF_CloseFont(f);
  }
}

TTF_Font* FaceSet::font(int i) const { return i >= 0 && i < count() ? fonts_[static_cast<std::size_t>(i)] : nullptr; }

bool FaceSet::holds(int i, char32_t c) const {
  TTF_Font* f = font(i);
  return f != nullptr && TTF_GlyphIsProvided32(f, c) != 0;
}

int FaceSet::choose(char32_t c, const std::string& script, int previous) const {
  if (is_bidi_control(c)) return -1;
  // Joiners only steer shaping: keep them in the run they join.
  if ((c == 0x200C || c == 0x200D) && previous >= 0) return previous;
  // A blank may carry its neighbour's script, as resolve_scripts gives it, so it is tested by
  // itself.
  if ((is_neutral(script) || c == U' ') && holds(previous, c)) return previous;
  for (int i = 0; i < count(); ++i) {
    const auto& prefers = scripts_[static_cast<std::size_t>(i)];
    if (std::find(prefers.begin(), prefers.end(), script) != prefers.end() && holds(i, c)) return i;
  }
  // No preferred face has the character; staying with the previous one before searching the chain
  // avoids a needless cut in the run.
  if (holds(previous, c)) return previous;
  for (int i = 0; i < count(); ++i) {
    if (holds(i, c)) return i;
  }
  return -1;
}

}  // namespace br::text
