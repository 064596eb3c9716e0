/*
 * Wires the game's parts together in its constructor, then drives them one frame at a time.
 * Construction sets the storage roots, builds the parts and ends by filling the platform record
 * with raw pointers to them. Each frame copies the input, steps the logic, draws when asked and
 * lets the runtime end the frame before looking for a scene change. Audio comes last and moves by
 * the nominal frame length, so it keeps step with the logic and not with drawing.
 */
#include "platform/app/session.h"

#include <chrono>
#include <system_error>

#include "platform/audio/engine.h"
#include "platform/core/log.h"
#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/null_renderer.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/paths.h"
#include "platform/text/rasteriser.h"

namespace br::app {
namespace {

engine::RuntimeOptions runtime_options(const SessionOptions& options) {
  engine::RuntimeOptions out;
  out.frame_rate = options.frame_rate;
  out.seed = options.seed;
  out.clock_us = options.clock_us;
  return out;
}

}  // namespace

Session::Session(const SessionOptions& options)
    : runtime_(std::make_unique<engine::Runtime>(runtime_options(options))) {
  std::error_code ignored;
  // A failure here is dropped and construction goes on without the folder.
  std::filesystem::create_directories(options.save_root, ignored);
  storage::set_root(storage::Root::data, options.data_root);
  storage::set_root(storage::Root::save, options.save_root);

  if (options.gl) {
    renderer_ = gfx::make_gl_renderer(options.data_root.string());
  } else {
    renderer_ = std::make_unique<gfx::NullRenderer>(options.data_root.string());
  }

  audio::EngineConfig audio_config;
  audio_config.data_root = options.data_root;
  audio_config.force_null = !options.audio_device;
  audio_ = audio::make_engine(audio_config);

  rasteriser_ = std::make_unique<text::Rasteriser>(text::default_faces((options.data_root / "fonts").string()));

  sdk::StandInOptions service_options;
  service_options.os = options.os;
  service_options.save_root = options.save_root;
  service_options.remote_config_file = options.data_root / "remote_config.json";
  service_options.open_web_pages = options.open_web_pages;
  stand_ins_ = std::make_unique<sdk::StandIns>(runtime_->reports(), service_options);

  // Scene-layer handlers draw through the camera, screen-layer handlers over the whole view.
  runtime_->set_draw_pass_hook([this](engine::DrawPass pass) {
    const bool scene = pass == engine::DrawPass::draw || pass == engine::DrawPass::late_draw;
    renderer_->set_layer(scene ? gfx::Layer::scene : gfx::Layer::screen);
  });
  // The lambda reads input_ when it is called, so it sees the snapshot of the frame then running.
  runtime_->set_key_check([this] { return input_.keys_pressed.any(); });

  // Filled after the parts exist. The session keeps ownership, and the renderer pointer is null
  // when ready() is false.
  Platform& p = platform();
  p.os = options.os;
  p.runtime = runtime_.get();
  p.renderer = renderer_.get();
  p.audio = audio_.get();
  p.rasteriser = rasteriser_.get();
  p.services = stand_ins_->services();
  p.stand_ins = stand_ins_.get();
  p.input = &input_;
  p.device_language = options.device_language;
  p.display = options.display;
  p.window = options.window;
  p.start_frame_rate = options.frame_rate;
}

Session::~Session() {
  // Entities end first (their clean-up may still reach the platform and the game's state),
  // then the state, then the parts.
  runtime_.reset();
  // Cleared by hand because states_ is declared first: left to member destruction, it would go
  // after the renderer and audio engine.
  states_.clear();
}

void Session::frame(const input::Frame& input, bool drawn, Size drawable) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  FrameTimes& times = platform().frame_times;
  const Clock::time_point start = Clock::now();
  // Copied in place before the logic runs, so the pointer held in the platform record stays good
  // and shows this frame's input.
  input_ = input;
  stand_ins_->advance_frame();
  runtime_->step_logic();
  const Clock::time_point updated = Clock::now();
  times.update_ms = ms(updated - start);
  ++steps_since_draw_;
  if (drawn && renderer_) {
    renderer_->begin_frame(drawable.width, drawable.height);
    renderer_->set_layer(gfx::Layer::screen);
    renderer_->clear(gfx::Colour{0, 0, 0, 255}, 1);
    runtime_->draw_frame();
    renderer_->end_frame();
    times.draw_ms = ms(Clock::now() - updated);
    times.draw_calls = renderer_->draw_calls();
    // Measured from start to start of drawn frames, so the first drawn frame has no value to give.
    if (last_drawn_start_) times.frame_ms = ms(start - *last_drawn_start_);
    last_drawn_start_ = start;
    // Counts logic steps including this one: two undrawn frames and then a drawn one give 3.
    times.steps_per_draw = steps_since_draw_;
    steps_since_draw_ = 0;
  }
  runtime_->end_frame();
  if (runtime_->scene_name() != drawn_scene_) {
    // Scene changes happen at the end of a frame: the next frame is the new scene's first.
    drawn_scene_ = runtime_->scene_name();
    if (renderer_) renderer_->begin_scene();
    // A screen rasterises its texts as it is built; the faces it opened are not the next one's.
    if (rasteriser_) rasteriser_->close_faces();
  }
  audio_->update(1.0 / runtime_->frame_rate());
}

}  // namespace br::app
