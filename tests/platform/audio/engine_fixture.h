#pragma once
// Shared set-up of the engine tests: a temporary data root with a few generated sounds, a log
// capture, and engines over either backend (OpenAL runs on its silent null device in tests).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ogg_writer.h"
#include "platform/audio/engine.h"
#include "support/log_capture.h"

namespace br::audio::testing {

enum class Kind { null_backend, openal_backend };

inline std::string kind_name(const ::testing::TestParamInfo<Kind>& info) {
  return info.param == Kind::null_backend ? "Null" : "OpenAL";
}

inline const std::filesystem::path& data_root() {
  static const std::filesystem::path root = [] {
    static const auto folder = [] {
      return std::filesystem::temp_directory_path() / ("br_audio_test_" + std::to_string(::getpid()));
    };
    const auto dir = folder();
    std::filesystem::create_directories(dir / "sounds");
    write_ogg(dir / "sounds/snd_short.ogg", 1, 44100, tone(1, 44100, 0.1, 880));
    write_ogg(dir / "sounds/snd_loop.ogg", 1, 44100, tone(1, 44100, 0.5, 440));
    write_ogg(dir / "sounds/snd_long.ogg", 2, 22050, tone(2, 22050, kStreamAboveSeconds + 1, 220));
    write_ogg(dir / "stream_short.ogg", 1, 44100, tone(1, 44100, 0.3, 660));
    std::FILE* bad = std::fopen((dir / "sounds/snd_bad.ogg").c_str(), "wb");
    std::fputs("this is not an ogg file", bad);
    std::fclose(bad);
    std::fclose(std::fopen((dir / "sounds/snd_empty.ogg").c_str(), "wb"));
    std::atexit([] { std::filesystem::remove_all(folder()); });
    return dir;
  }();
  return root;
}

class EngineTest : public ::testing::TestWithParam<Kind> {
 protected:
  std::unique_ptr<Engine> make(int voices = 8) {
    std::unique_ptr<Backend> backend;
    if (GetParam() == Kind::openal_backend) {
      std::string error;
      backend = make_openal_backend(voices, nullptr, error);
      EXPECT_TRUE(backend) << error;
    }
    if (!backend) backend = make_null_backend(voices);
    return std::make_unique<Engine>(std::move(backend), data_root());
  }

  // Steps frames of 1/60 s until `done` holds or `seconds` pass; OpenAL plays in real time, so
  // its frames also wait.
  bool run_until(Engine& engine, const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      engine.update(1.0 / 60);
      if (GetParam() == Kind::openal_backend) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return done();
  }

  br::test::LogCapture log;
};

}  // namespace br::audio::testing
