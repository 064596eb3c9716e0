#pragma once
// Keeps SDL_ttf initialised while an owner lives (SDL_ttf counts its initialisations).
// Platform-internal: only this module's sources include it.
namespace br::text {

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
