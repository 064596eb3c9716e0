#pragma once
// Keeps SDL_ttf initialised while an owner lives (SDL_ttf counts its initialisations).
// Platform-internal: only this module's sources include it.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace br::text {

/// Opens a font file at a point size through the storage layer's safe open (a FIFO, folder or
/// oversized file under the name opens nothing, never a hang); null when it cannot be opened.
TTF_Font* open_font(const std::string& path, int point_size);

class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;

  /// False when SDL_ttf failed to start (a log line says why); fonts then open nothing.
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace br::text
