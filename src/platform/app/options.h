#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/os.h"

namespace br::app {

/// What the command line asks for.
struct Options {
  sdk::Os os = sdk::Os::android;          ///< --os android|ios|desktop
  std::optional<std::string> save_dir;    ///< --save-dir DIR: the writable save root
  std::optional<long long> frames;        ///< --frames N: run N frames (unpaced), then quit
  std::optional<std::string> screenshot;  ///< --screenshot FILE: the last frame as PNG (needs --frames)
  /// --timedemo LOCATION: play one race there by itself, unpaced, and print its figures;
  /// --frames N then counts the race's frames.
  std::optional<std::string> timedemo;
  double fps = 60;    ///< --fps 30|60|90|120: frames per second
  bool help = false;  ///< --help / -h
  /// --set-debug-password: read a password from the standard input, store its salted hash in
  /// the save folder for the hidden debug mode (an empty line removes it), then quit.
  bool set_debug_password = false;
};

/// The result of parsing: the options, or an error text naming the bad argument.
struct ParsedOptions {
  Options options;
  std::string error;  ///< empty when the command line is good
};

/// Parses the arguments after the program name. Each option takes its value as the next
/// argument or after "=" (--os=desktop).
ParsedOptions parse_options(const std::vector<std::string>& args);

/// The usage text printed for --help and after a bad command line.
std::string usage_text();

}  // namespace br::app
