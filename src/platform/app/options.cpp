/*
 * Turns the argument list into Options, stopping at the first bad argument with an error text.
 * parse_options splits off an "=" value or takes the next argument, then checks it by option.
 * Rules that join several options wait until the loop ends, so their order on the command line
 * does not matter. Options may be partly filled when error is set, so callers must look at error
 * first.
 */
#include "platform/app/options.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace br::app {

namespace {

bool parse_whole(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Requiring ptr to reach the end rejects trailing text such as "30x". Empty text, a leading
  // space or "+", and values too large for long long fail through ec. "-5" parses, so callers
  // check the range.
  return ec == std::errc() && ptr == end;
}

// ".png" in any case, after at least one character of name.
bool has_png_extension(const std::string& name) {
  constexpr std::string_view ext = ".png";
  // A bare ".png" has 4 characters, no more than the extension itself, and is refused; "a.PNG"
  // passes.
  if (name.size() <= ext.size()) return false;
  for (std::size_t i = 0; i < ext.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[name.size() - ext.size() + i])) != ext[i]) return false;
  }
  return true;
}

}  // namespace

std::string usage_text() {
  return "usage: bumpyroad [--os android|ios|desktop] [--save-dir DIR] [--fps 30|60|90|120]\n"
         "                 [--frames N] [--screenshot FILE.png] [--set-debug-password]\n"
         "                 [--timedemo village|aquapark|winter|championship]\n"
         "  --frames N         run N frames as fast as possible, then quit\n"
         "  --screenshot FILE  with --frames: write the last frame as a PNG\n"
         "  --set-debug-password  read the hidden debug mode's password from the standard input,\n"
         "                     store its salted hash in the save folder and quit (empty: mode off)\n"
         "  --timedemo WHERE   play one race there by itself, unpaced, and print frames per second,\n"
         "                     CPU time, draw calls and memory (--frames N: the race's frames, 1800)\n"
         "  headless: SDL_VIDEODRIVER=offscreen bumpyroad --frames 30 --screenshot shot.png\n";
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Splits at the first "=", so "--save-dir=a=b" gives the value "a=b". "--os=" gives an empty
    // value rather than a missing one, which is why options check for empty text themselves.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name == "--help" || name == "-h") {
      // Parsing goes on after a help request, so a bad argument further along still sets error.
      o.help = true;
      continue;
    }
    if (name == "--set-debug-password") {
      // A password on the command line would show in the process list and the shell history.
      if (value) {
        out.error = "--set-debug-password takes no value: it reads the password from the standard input";
        return out;
      }
      o.set_debug_password = true;
      continue;
    }
    const bool takes_value = name == "--os" || name == "--save-dir" || name == "--frames" || name == "--screenshot" ||
                             name == "--fps" || name == "--timedemo";
    if (!takes_value) {
      out.error = "unknown argument: " + args[i];
      return out;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        out.error = name + " needs a value";
        return out;
      }
      // Advancing i here keeps the loop from reading the value as an option. The text is taken as
      // it stands, so "--frames -3" reaches the range check and is refused there.
      value = args[++i];
    }
    const std::string& v = *value;
    if (name == "--os") {
      const auto os = sdk::parse_os(v);
      if (!os) {
        out.error = "--os must be android, ios or desktop, not \"" + v + "\"";
        return out;
      }
      o.os = *os;
    } else if (name == "--save-dir") {
      if (v.empty()) {
        out.error = "--save-dir needs a folder";
        return out;
      }
      // A repeated option overwrites the earlier value, so the last one counts.
      o.save_dir = v;
    } else if (name == "--frames") {
      long long n = 0;
      if (!parse_whole(v, n) || n < 1) {
        out.error = "--frames needs a whole number of at least 1, not \"" + v + "\"";
        return out;
      }
      o.frames = n;
    } else if (name == "--screenshot") {
      if (v.empty()) {
        out.error = "--screenshot needs a file name";
        return out;
      }
      // The capture is always PNG; another extension would label PNG bytes wrongly.
      if (!has_png_extension(v)) {
        out.error = "--screenshot writes PNG only: the file name must end in .png, not \"" + v + "\"";
        return out;
      }
      o.screenshot = v;
    } else if (name == "--timedemo") {
      if (v.empty()) {
        out.error = "--timedemo needs a place: village, aquapark, winter or championship";
        return out;
      }
      // The place name is stored unchecked apart from being non-empty; the list in the message is
      // not enforced here.
      o.timedemo = v;
    } else {  // --fps
      long long n = 0;
      if (!parse_whole(v, n) || (n != 30 && n != 60 && n != 90 && n != 120)) {
        out.error = "--fps must be 30, 60, 90 or 120, not \"" + v + "\"";
        return out;
      }
      o.fps = static_cast<double>(n);
    }
  }
  // The last frame is known only when the run has a length.
  if (o.screenshot && !o.frames) out.error = "--screenshot needs --frames N";
  // A timedemo's frames count the race only: its last frame is not known in advance.
  if (o.screenshot && o.timedemo) out.error = "--screenshot cannot be used with --timedemo";
  // With --screenshot and --timedemo but no --frames, both checks above fire and the second
  // message replaces the first.
  return out;
}

}  // namespace br::app
