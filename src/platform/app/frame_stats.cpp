/*
 * Gathers performance figures for a run of frames and formats them as text. FrameStats keeps
 * running sums and maxima, while resident_memory takes a separate snapshot from the kernel and the
 * C heap. frame_stats_report joins the two. It labels the resident peak as the race's, which holds
 * when reset_peak_resident succeeded as the race began.
 */
#include "platform/app/frame_stats.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace br::app {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The kB figure of a "Name:   1234 kB" line of /proc/self/status, in bytes.
std::size_t status_bytes(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The match must start the line and include the colon, so a longer field name with the same
    // beginning is passed over.
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream value(line.substr(key.size() + 1));
    std::size_t kb = 0;
    value >> kb;
    // "VmRSS:   1234 kB" gives 1234 * 1024 = 1263616 bytes.
    return kb * 1024;
  }
  return 0;
}

std::string fixed(double value, int decimals) {
  char buffer[64];
  // snprintf cuts an overlong number to fit the buffer; fixed(2.346, 2) gives "2.35".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

ResidentMemory resident_memory() {
  std::ifstream file("/proc/self/status");
  std::stringstream text;
  // One read serves all three kernel figures. If the file cannot be opened the text stays empty
  // and they come out as 0, while the heap figure is still filled.
  text << file.rdbuf();
  const struct mallinfo2 heap = mallinfo2();
  return {status_bytes(text.str(), "VmRSS"), status_bytes(text.str(), "VmHWM"), heap.uordblks + heap.hblkhd,
          status_bytes(text.str(), "RssFile")};
}

bool reset_peak_resident() {
  std::ofstream file("/proc/self/clear_refs");
  file << "5";
  // Flushing pushes the write to the kernel now, so that a refusal shows in the stream state
  // returned below.
  file.flush();
  return static_cast<bool>(file);
}

void FrameStats::add(double wall_ms, double cpu_ms, int draw_calls, std::size_t texture_bytes) {
  ++frames_;
  wall_ms_ += wall_ms;
  cpu_ms_ += cpu_ms;
  worst_wall_ms_ = std::max(worst_wall_ms_, wall_ms);
  draw_calls_ += draw_calls;
  worst_draw_calls_ = std::max(worst_draw_calls_, draw_calls);
  peak_texture_bytes_ = std::max(peak_texture_bytes_, texture_bytes);
}

std::string frame_stats_report(const std::string& name, const FrameStats& s, const ResidentMemory& memory) {
  std::string out = "timedemo " + name + ": " + std::to_string(s.frames()) + " frames, " +
                    fixed(s.frames_per_second(), 1) + " frames/s, " + fixed(s.wall_ms_per_frame(), 2) +
                    " ms/frame (worst " + fixed(s.worst_wall_ms(), 2) + " ms), CPU " + fixed(s.cpu_ms_per_frame(), 2) +
                    " ms/frame\n";
  out += "timedemo " + name + ": draw calls per frame " + fixed(s.mean_draw_calls(), 1) + " mean, " +
         std::to_string(s.worst_draw_calls()) + " worst\n";
  out += "timedemo " + name + ": texture memory " + fixed(s.peak_texture_bytes() / kMiB, 1) +
         " MiB at most, resident memory " + fixed(memory.current / kMiB, 1) + " MiB now, " +
         fixed(memory.peak / kMiB, 1) + " MiB at most in the race, heap in use " + fixed(memory.heap / kMiB, 1) +
         " MiB, library code and mapped files " + fixed(memory.files / kMiB, 1) + " MiB now\n";
  return out;
}

double process_cpu_ms() {
  // Zeroed first, so a failed clock call yields 0. A reading of 2 s and 500000000 ns gives 2500
  // ms.
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace br::app
