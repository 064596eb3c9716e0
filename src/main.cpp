// Bumpy Road: parses the command line, opens the host and runs the game's frames in it.
// Until the game's scenes exist the window shows a sky-coloured screen with a frame counter.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/host.h"
#include "platform/app/options.h"
#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "platform/text/rasteriser.h"

namespace {

constexpr br::gfx::Colour kSky{135, 206, 250, 255};
constexpr br::gfx::Colour kOutline{31, 36, 64, 255};

// The desktop build stamps every log line with the wall-clock time.
void stamp_log_lines() {
  br::log::set_sink([](std::string_view text) {
    const std::time_t now = std::time(nullptr);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&now));
    std::fprintf(stderr, "%s %.*s\n", stamp, static_cast<int>(text.size()), text.data());
  });
}

// Until the game's scenes exist: a sky-coloured screen with "frame N" in its top-left corner.
class frame_counter : public br::engine::Entity {
 public:
  BR_ENTITY_TYPE(frame_counter, br::engine::Entity)

  void on_draw_gui() override {
    br::app::Platform& p = br::app::platform();
    br::gfx::Renderer& r = *p.renderer;
    r.clear(kSky, 1);
    const br::text::Picture picture =
        p.rasteriser->render("frame " + std::to_string(p.runtime->frame() + 1), 28, 0, 0);
    const br::gfx::TextureId texture = r.create_texture(picture.width, picture.height, picture.rgba);
    if (texture == 0) return;
    const br::gfx::ImageId image = r.image_from_texture(texture, 0, 0, picture.width, picture.height, 0, 0);
    r.draw_image_ext(image, 0, 20, 16, 1, 1, 0, kOutline, 1);
    r.free_image(image);
    r.free_texture(texture);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const br::app::ParsedOptions parsed = br::app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "bumpyroad: %s\n%s", parsed.error.c_str(), br::app::usage_text().c_str());
    return 2;
  }
  const br::app::Options& options = parsed.options;
  if (options.help) {
    std::fputs(br::app::usage_text().c_str(), stdout);
    return 0;
  }
  if (options.os == br::sdk::Os::desktop) stamp_log_lines();

  std::string error;
  std::unique_ptr<br::app::Host> host = br::app::Host::open(options, error);
  if (!host) {
    std::fprintf(stderr, "bumpyroad: %s\n", error.c_str());
    return 1;
  }

  br::app::SessionOptions session_options;
  session_options.os = options.os;
  session_options.data_root = host->data_root();
  session_options.save_root = host->save_root();
  session_options.frame_rate = options.fps;
  session_options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  session_options.gl = true;
  session_options.audio_device = true;
  session_options.device_language = host->language();
  session_options.display = host->display_size();
  session_options.window = host->window_size();
  session_options.open_web_pages = !options.frames;  // timed runs are scripted: no browser
  br::app::Session session(session_options);
  if (!session.ready()) {
    std::fprintf(stderr, "bumpyroad: the renderer could not start on this GL context\n");
    return 1;
  }
  br::app::platform().quit = [&] { host->request_quit(); };
  br::app::platform().set_window_size = [&](int width, int height) { host->set_window_size({width, height}); };
  session.runtime().create<frame_counter>(0, 0, 0);

  br::app::HostCallbacks callbacks;
  callbacks.frame_rate = [&] { return session.runtime().frame_rate(); };
  callbacks.on_background = [&](bool background) {
    if (!background) session.stand_ins().report_resume();
  };
  callbacks.frame = [&](const br::input::Frame& frame, bool drawn, br::app::Size drawable) {
    session.frame(frame, drawn, drawable);
  };
  return host->run(callbacks);
}
