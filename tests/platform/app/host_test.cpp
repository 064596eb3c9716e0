// The host under SDL's offscreen video driver (set by the test runner): real window, real GL.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/app/host.h"

namespace br::app {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes that run at the same time out of each other's files.
fs::path temp_path(const std::string& name) {
  return fs::temp_directory_path() / ("br_app_" + std::to_string(::getpid()) + "_" + name);
}

// Uses EXPECT because ASSERT needs a function returning void. The host may therefore come back
// null, and each caller has to check it before use.
std::unique_ptr<Host> open_host(Options options) {
  std::string error;
  std::unique_ptr<Host> host = Host::open(options, error);
  EXPECT_NE(host, nullptr) << error;
  return host;
}

TEST(Host, FramesRunsExactlyThatManyFramesEachDrawn) {
  Options o;
  o.frames = 7;
  // The test does not create this folder itself: the host has to, as the is_directory check below
  // confirms.
  o.save_dir = temp_path("save").string();
  auto host = open_host(o);
  ASSERT_TRUE(host);
  int frames = 0, drawn = 0;
  HostCallbacks cb;
  cb.frame = [&](const input::Frame&, bool is_drawn, Size drawable) {
    ++frames;
    drawn += is_drawn;
    EXPECT_GT(drawable.width, 0);
  };
  EXPECT_EQ(host->run(cb), 0);
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(drawn, 7);
  EXPECT_EQ(host->frames_stepped(), 7);
  EXPECT_TRUE(fs::is_directory(*o.save_dir));
  EXPECT_EQ(host->save_root(), *o.save_dir);
  EXPECT_EQ(host->data_root().filename(), "data");
  EXPECT_FALSE(host->language().empty());
  EXPECT_EQ(host->window_size(), (Size{1024, 575}));
  fs::remove_all(*o.save_dir);
}

TEST(Host, RequestQuitEndsTheLoopAfterTheFrame) {
  Options o;
  // Far more than the three frames needed, so a quit that is ignored ends in a failed count and
  // not in an endless loop.
  o.frames = 100;
  auto host = open_host(o);
  ASSERT_TRUE(host);
  int frames = 0;
  HostCallbacks cb;
  cb.frame = [&](const input::Frame&, bool, Size) {
    if (++frames == 3) host->request_quit();
  };
  EXPECT_EQ(host->run(cb), 0);
  EXPECT_EQ(frames, 3);
}

TEST(Host, ScreenshotIsTheLastFrameAtTheDrawableSize) {
  Options o;
  o.frames = 3;
  o.screenshot = temp_path("shot.png").string();
  auto host = open_host(o);
  ASSERT_TRUE(host);
  int frames = 0;
  HostCallbacks cb;
  cb.frame = [&](const input::Frame&, bool, Size d) {
    ++frames;
    glViewport(0, 0, d.width, d.height);
    // Red on earlier frames, green on the last: the file must show the last one.
    glClearColor(frames == 3 ? 0.f : 1.f, frames == 3 ? 1.f : 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);  // a blue top-left corner proves the rows are not upside down
    // OpenGL counts y from the bottom, so the top-left corner begins at height - 10. The image
    // file counts rows from the top, and the corner must turn up there at y below 10.
    glScissor(0, d.height - 10, 10, 10);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear obeys the scissor box, so leaving it on would confine the next frame's first clear
    // to the corner.
    glDisable(GL_SCISSOR_TEST);
  };
  ASSERT_EQ(host->run(cb), 0);
  const Size drawable = host->drawable_size();
  SDL_Surface* loaded = IMG_Load(o.screenshot->c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is what pixel()
  // relies on, whatever layout the PNG was loaded in.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, drawable.width);
  EXPECT_EQ(shot->h, drawable.height);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch and not by width × 4, since a surface may pad its rows.
    const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  // (2, 2) lies inside the 10 × 10 blue corner, and the centre checked next lies outside it. An
  // upside-down image would have green here.
  EXPECT_EQ(pixel(2, 2), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(shot->w / 2, shot->h / 2), (std::vector<int>{0, 255, 0, 255}));
  SDL_FreeSurface(shot);
  fs::remove(*o.screenshot);
}

// The screenshot belongs to the last of 5 frames. One case gets there but has nowhere to write;
// the other quits during the first frame and so has no picture to save. Both must give a non-zero
// exit code and leave no file behind.
TEST(Host, ScreenshotThatCannotBeWrittenFailsTheRun) {
  struct Case {
    const char* name;
    std::string file;
    bool quit_early;
  };
  const Case cases[] = {
      {"unwritable folder", "/nonexistent-folder/shot.png", false},
      {"quit before the last frame", temp_path("early.png").string(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options o;
    o.frames = 5;
    o.screenshot = c.file;
    auto host = open_host(o);
    ASSERT_TRUE(host);
    HostCallbacks cb;
    cb.frame = [&](const input::Frame&, bool, Size) {
      if (c.quit_early) host->request_quit();
    };
    EXPECT_NE(host->run(cb), 0);
    EXPECT_FALSE(fs::exists(c.file));
  }
}

// Sets environment variables for the life of the object (nullptr: unset).
class ScopedEnv {
 public:
  // Notes each old value before changing it, and as a copy, because the text getenv points to may
  // change with the next setenv. List each variable once: values are put back in the order they
  // were saved, so for a repeated name the later, already changed value would win.
  ScopedEnv(std::vector<std::pair<std::string, const char*>> vars) {
    for (const auto& [name, value] : vars) {
      const char* old = std::getenv(name.c_str());
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }
  }
  // A variable that did not exist before is unset again and not left empty, since programs can
  // tell the two apart.
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  // An empty optional means the variable was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Host, NoDisplayNamesTheFix) {
  struct Case {
    const char* name;
    const char* driver;  // SDL_VIDEODRIVER
  };
  // An unknown driver fails SDL_Init; no driver at all with no display would fall back to an
  // invisible window, which the host refuses.
  for (const Case& c : {Case{"unknown driver", "no-such-driver"}, Case{"nothing set", nullptr}}) {
    SCOPED_TRACE(c.name);
    // Has to stand before Host::open, which reads the environment through SDL. Both display
    // variables are cleared so that a desktop running the tests cannot lend its screen; the old
    // values return at the end of each round.
    ScopedEnv env({{"SDL_VIDEODRIVER", c.driver}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}});
    std::string error;
    EXPECT_EQ(Host::open({}, error), nullptr);
    // The message has to name both ways out: setting a display, or asking for the offscreen driver
    // outright.
    EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
    EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
    // Shuts down whatever part of SDL did start, so the next case initialises it again under its
    // own environment.
    SDL_Quit();
  }
}

}  // namespace
}  // namespace br::app
