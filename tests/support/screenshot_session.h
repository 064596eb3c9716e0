#pragma once
// A game session that draws through the real GL renderer on an offscreen context, for the
// tests that write pictures of screens to <build>/screenshots/ for a look.
#include <memory>
#include <string>

#include "platform/app/session.h"
#include "platform/engine/engine.h"
#include "support/offscreen_gl.h"
#include "support/temp_dir.h"

namespace br::test {

class ScreenshotSession {
 public:
  /// A session of that screen size over the built data folder, with a fresh save folder.
  ScreenshotSession(int width, int height, const char* title);
  ~ScreenshotSession();
  ScreenshotSession(const ScreenshotSession&) = delete;
  ScreenshotSession& operator=(const ScreenshotSession&) = delete;

  /// False (with the reason in error()) when no GL context or session could be made.
  bool ready() const;
  std::string error() const;
  app::Session& session() { return *session_; }
  engine::Runtime& runtime() { return session_->runtime(); }

  /// Runs `frames` drawn frames, then writes the screen as <build>/screenshots/<name>.
  bool shoot(const std::string& name, int frames = 3);

 private:
  int width_, height_;
  std::unique_ptr<OffscreenGl> gl_;
  TempDir folder_{"br_screenshots"};
  std::unique_ptr<app::Session> session_;
};

/// A race beneath the windows: the sky, a green hill and a road band over the screen layer.
class race_backdrop : public engine::Entity {
  BR_ENTITY_TYPE(race_backdrop, engine::Entity)
  void on_draw_gui() override;
};

}  // namespace br::test
