/*
 * Sets up SDL, an OpenGL ES window and the input source, then drives the game through callbacks.
 * Host::open builds the object in stages and leaves a half-built one to the destructor. run
 * repeats a cycle: drain SDL events into the input source, ask FixedStep how many steps are due,
 * run them with the last one drawn, then swap. Events and callers end the loop through quit_, and
 * run_frame counts steps in frames_.
 */
#include "platform/app/host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include "platform/app/fixed_step.h"
#include "platform/app/language.h"
#include "platform/app/screenshot.h"
#include "platform/core/log.h"
#include "platform/input/sdl_input.h"

namespace br::app {

namespace {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 575;

std::filesystem::path find_data_root() {
  std::filesystem::path root = "data";
  // SDL passes ownership of this string to the caller, hence the SDL_free after copying. Without a
  // base path the relative "data" stands and resolves against the working directory.
  if (char* base = SDL_GetBasePath()) {
    root = std::filesystem::path(base) / "data";
    SDL_free(base);
  }
  return root;
}

std::filesystem::path find_save_root(const Options& options, std::string& error) {
  // A folder named in the options wins and is created with its parents; one that already exists is
  // no error. The path comes back even when creation failed, so judge the outcome by error.
  if (options.save_dir) {
    std::error_code ec;
    std::filesystem::create_directories(*options.save_dir, ec);
    if (ec) error = "cannot create the save folder " + *options.save_dir + ": " + ec.message();
    return *options.save_dir;
  }
  // SDL creates this folder if needed and hands over the string, which must be released with
  // SDL_free.
  char* pref = SDL_GetPrefPath("bumpyroad", "bumpyroad");
  if (!pref) {
    error = std::string("no save folder (") + SDL_GetError() + "); pass one with --save-dir DIR";
    return {};
  }
  std::filesystem::path root = pref;
  SDL_free(pref);
  return root;
}

}  // namespace

// Shares its lookup with open, so both settle on the same folder for the same options. The call
// may create that folder.
std::filesystem::path Host::save_root_for(const Options& options, std::string& error) {
  return find_save_root(options, error);
}

std::unique_ptr<Host> Host::open(const Options& options, std::string& error) {
  // Touches arrive as fingers and the mouse as finger 0: neither may be copied into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display (") + SDL_GetError() +
            "): set DISPLAY (or WAYLAND_DISPLAY) to a running display, or run headless with "
            "SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  // With no display SDL falls back to its invisible drivers: a window nobody sees. Those run
  // only when asked for by name (headless runs and tests).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint can be a comma-separated list, so a substring match is enough: "x11,offscreen"
  // permits the offscreen driver, while "x11" or no hint does not.
  if ((driver == "offscreen" || driver == "dummy") &&
      (!requested || std::string(requested).find(driver) == std::string::npos)) {
    // No Host exists yet whose destructor could shut SDL down.
    SDL_Quit();
    error =
        "no display: set DISPLAY (or WAYLAND_DISPLAY) to a running display, or run headless "
        "with SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  // From here an early return destroys host, and the destructor releases what was made so far, SDL
  // itself included.
  std::unique_ptr<Host> host(new Host());
  host->options_ = options;
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  host->window_ = SDL_CreateWindow("Bumpy Road", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDesignWidth,
                                   kDesignHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!host->window_) {
    error = std::string("cannot open a window (") + SDL_GetError() +
            "): set DISPLAY to a running display, or run headless with SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  host->gl_context_ = SDL_GL_CreateContext(host->window_);
  if (!host->gl_context_) {
    error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() +
            "): install the Mesa drivers (libegl-mesa0, libgl1-mesa-dri), or run headless with "
            "SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  SDL_GL_MakeCurrent(host->window_, host->gl_context_);
  SDL_GL_SetSwapInterval(0);  // the loop paces itself: 90 and 120 frames/s need no vsync lock
  IMG_Init(IMG_INIT_PNG);
  // Text input (and the input method's window) only while a text prompt asks for it.
  SDL_StopTextInput();

  host->language_ = pick_language(preferred_languages());
  host->data_root_ = find_data_root();
  host->save_root_ = find_save_root(options, error);
  // error is the failure signal of find_save_root, so it must be empty when open is called: text
  // left from earlier would turn a good start into null.
  if (!error.empty()) return nullptr;
  const Size window = host->window_size();
  host->input_->set_window_size(window.width, window.height);
  host->input_->set_screen_layer_size(kDesignWidth, kDesignHeight);
  return host;
}

// The header merely forward-declares SdlInput. The constructor, the destructor and input() are
// defined here because they need the complete type.
Host::Host() : input_(std::make_unique<input::SdlInput>()) {}

input::InputSource& Host::input() { return *input_; }

// The context goes before its window, and both before SDL_Quit. The null checks cover an open that
// stopped part-way.
Host::~Host() {
  if (gl_context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_context_));
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

Size Host::display_size() const {
  SDL_DisplayMode mode;
  // A failed lookup gives a negative index, which falls back to display 0. If the mode cannot be
  // read either, the window's size stands in.
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return window_size();
  return {mode.w, mode.h};
}

Size Host::window_size() const {
  Size s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

Size Host::drawable_size() const {
  Size s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

// Sizes of zero or less are ignored. The input source gets the new size at once, in the same
// window units.
void Host::set_window_size(Size size) {
  if (size.width <= 0 || size.height <= 0) return;
  SDL_SetWindowSize(window_, size.width, size.height);
  input_->set_window_size(size.width, size.height);
}

void Host::set_title(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Host::set_text_input(bool on, int x, int y, int width, int height) {
  if (!on) {
    SDL_StopTextInput();
    return;
  }
  SDL_Rect area{x, y, width, height};
  // The area is set before text input starts, so the input method already knows where to appear.
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

// Reports changes of state rather than events: if minimising brings both MINIMIZED and HIDDEN, the
// second finds background_ already set and calls nothing.
void Host::set_background(bool background, const HostCallbacks& callbacks) {
  if (background == background_) return;
  background_ = background;
  if (callbacks.on_background) callbacks.on_background(background);
}

void Host::pump_events(const HostCallbacks& callbacks) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        // Draining goes on after a quit; run tests quit_ once the queue is empty.
        quit_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        set_background(true, callbacks);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        set_background(false, callbacks);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
          set_background(true, callbacks);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          set_background(false, callbacks);
        break;
      default:
        break;
    }
    // Events handled above are passed on as well, so the input source sees the whole stream in
    // order.
    input_->handle(e);
  }
}

// Takes a new input frame per step, undrawn ones included: three catch-up steps make three
// next_frame calls. Without a frame callback a drawn step clears to black, so the swap has defined
// content.
void Host::run_frame(const HostCallbacks& callbacks, bool drawn) {
  const input::Frame frame = input_->next_frame();
  const Size drawable = drawable_size();
  if (callbacks.frame) {
    callbacks.frame(frame, drawn, drawable);
  } else if (drawn) {
    glViewport(0, 0, drawable.width, drawable.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  ++frames_;
}

int Host::run(const HostCallbacks& callbacks) {
  FixedStep pace(options_.fps);
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quit_) {
    pump_events(callbacks);
    if (quit_) break;
    // Read before the time is measured, so a new rate applies to this pass. FixedStep ignores a
    // rate of zero or less.
    if (callbacks.frame_rate) pace.set_frame_rate(callbacks.frame_rate());
    int steps = 1;
    if (!options_.frames && !options_.timedemo) {
      const Uint64 now = SDL_GetPerformanceCounter();
      // At 60 frames/s, 50 ms since the last check gives 3 steps, two undrawn and one drawn. A
      // longer stall is capped at FixedStep's default of 4.
      steps = pace.advance(static_cast<double>(now - last) / ticks_per_second);
      // Moves on even when no step is due: FixedStep has already stored this time, and measuring
      // it again would count it twice.
      last = now;
      if (steps == 0) {
        // Sleep most of the wait; the last millisecond is left to the next check.
        const double wait_ms = pace.seconds_to_next_frame() * 1000.0 - 1.0;
        // At 60 frames/s with nothing gathered, 16.67 - 1 = 15.67 is cut to a 15 ms sleep. With
        // less than 2 ms left the delay is 0 and the loop checks again.
        SDL_Delay(wait_ms >= 1 ? static_cast<Uint32>(wait_ms) : 0);
        continue;
      }
    }
    for (int i = 0; i < steps; ++i) run_frame(callbacks, i == steps - 1);
    const bool last_frame = options_.frames && frames_ >= *options_.frames;
    if (last_frame && options_.screenshot) {
      // Read before the swap: the back buffer holds the frame just drawn.
      const Size d = drawable_size();
      if (!save_framebuffer_png(*options_.screenshot, d.width, d.height)) return 1;
      // An empty option marks the picture as written; the check after the loop relies on this.
      options_.screenshot.reset();
    }
    SDL_GL_SwapWindow(window_);
    if (last_frame) quit_ = true;
  }
  if (options_.screenshot) {
    // Quit before the last frame: there is no last frame to write.
    br::log::line("screenshot: the game ended after " + std::to_string(frames_) + " frames; nothing written");
    return 1;
  }
  return 0;
}

}  // namespace br::app
