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
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "platform/sdk/services.h"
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

// Draws "frame N" in the screen layer's top-left corner.
class FrameCounter {
 public:
  explicit FrameCounter(const std::string& data_root)
      : text_(br::text::default_faces(data_root + "/fonts")) {}

  void draw(br::gfx::Renderer& r, std::uint64_t frame) {
    const br::text::Picture picture = text_.render("frame " + std::to_string(frame), 28, 0, 0);
    const br::gfx::TextureId texture = r.create_texture(picture.width, picture.height, picture.rgba);
    if (texture == 0) return;
    const br::gfx::ImageId image = r.image_from_texture(texture, 0, 0, picture.width, picture.height, 0, 0);
    r.draw_image_ext(image, 0, 20, 16, 1, 1, 0, kOutline, 1);
    r.free_image(image);
    r.free_texture(texture);
  }

 private:
  br::text::Rasteriser text_;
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

  br::engine::RuntimeOptions runtime_options;
  runtime_options.frame_rate = options.fps;
  runtime_options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  br::engine::Runtime runtime(runtime_options);
  std::unique_ptr<br::gfx::Renderer> renderer = br::gfx::make_gl_renderer(host->data_root().string());
  if (!renderer) {
    std::fprintf(stderr, "bumpyroad: the renderer could not start on this GL context\n");
    return 1;
  }
  FrameCounter counter(host->data_root().string());

  br::sdk::StandInOptions service_options;
  service_options.os = options.os;
  service_options.save_root = host->save_root();
  service_options.remote_config_file = host->data_root() / "remote_config.json";
  service_options.open_web_pages = !options.frames;  // timed runs are scripted: no browser
  br::sdk::StandIns services(runtime.reports(), service_options);

  br::input::Frame input;
  runtime.set_key_check([&] { return input.keys_pressed.any(); });

  br::app::HostCallbacks callbacks;
  callbacks.frame_rate = [&] { return runtime.frame_rate(); };
  callbacks.on_background = [&](bool background) {
    if (!background) services.report_resume();
  };
  callbacks.frame = [&](const br::input::Frame& frame, bool drawn, br::app::Size drawable) {
    input = frame;
    services.advance_frame();
    if (!drawn) {
      runtime.step_frame(false);
      return;
    }
    renderer->begin_frame(drawable.width, drawable.height);
    br::gfx::View view;
    view.drawable_width = drawable.width;
    view.drawable_height = drawable.height;
    renderer->set_view(view);
    renderer->set_layer(br::gfx::Layer::screen);
    renderer->clear(kSky, 1);
    runtime.step_logic();
    runtime.draw_frame();
    renderer->set_layer(br::gfx::Layer::screen);
    counter.draw(*renderer, runtime.frame() + 1);
    renderer->end_frame();
    runtime.end_frame();
  };
  return host->run(callbacks);
}
