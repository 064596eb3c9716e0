/*
 * Splits a paragraph into runs for shaping and puts them in display order. analyse_paragraph fills
 * one level and one script per code point, logical_runs cuts a range of them, and order_visually
 * then takes the runs of a single line. Positions count code points in logical order throughout:
 * reordering moves whole runs and leaves their begin and end alone.
 */
#include "platform/text/bidi_runs.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace br::text {

namespace {

std::string script_tag(hb_script_t script) {
  char tag[4];
  hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
  return std::string(tag, 4);
}

bool is_neutral_script(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN || s == HB_SCRIPT_INVALID;
}

// Neutral characters (digits, blanks, punctuation, marks) join the script before them; those at
// the start join the first real script after them.
std::vector<std::string> resolve_scripts(const std::u32string& text) {
  hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> raw(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) raw[i] = hb_unicode_script(funcs, text[i]);
  // Leading neutrals need a script before one has been met, so the first real one is looked up
  // here; a text of neutrals alone stays Common.
  hb_script_t current = HB_SCRIPT_COMMON;
  for (const hb_script_t s : raw) {
    if (!is_neutral_script(s)) {
      current = s;
      break;
    }
  }
  std::vector<std::string> out(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_neutral_script(raw[i])) current = raw[i];
    out[i] = script_tag(current);
  }
  return out;
}

}  // namespace

Paragraph analyse_paragraph(std::u32string text) {
  Paragraph p;
  p.text = std::move(text);
  const auto n = static_cast<FriBidiStrIndex>(p.text.size());
  // Filled before the early returns, so levels and scripts match the text in length even when the
  // bidi analysis does not run or fails.
  p.levels.assign(p.text.size(), 0);
  p.scripts = resolve_scripts(p.text);
  if (n == 0) return p;
  std::vector<FriBidiChar> chars(p.text.begin(), p.text.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  // ON leaves the base direction to the text; the call below writes the direction it found back
  // into base.
  FriBidiParType base = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
    return p;  // out of memory: the text stays left to right
  }
  p.right_to_left = FRIBIDI_IS_RTL(base);
  for (std::size_t i = 0; i < p.text.size(); ++i) p.levels[i] = levels[i];
  return p;
}

std::vector<Run> logical_runs(const Paragraph& paragraph, const std::vector<int>& faces, std::size_t begin,
                              std::size_t end) {
  std::vector<Run> runs;
  end = std::min(end, paragraph.text.size());
  for (std::size_t i = begin; i < end; ++i) {
    const int face = i < faces.size() ? faces[i] : -1;
    if (face < 0) continue;
    const int level = paragraph.levels[i];
    const std::string& script = paragraph.scripts[i];
    // The end test keeps runs apart where a code point without a face was skipped: faces 0, -1, 0
    // give [0, 1) and [2, 3), not one run.
    if (!runs.empty() && runs.back().end == i && runs.back().level == level && runs.back().face == face &&
        runs.back().script == script) {
      runs.back().end = i + 1;
    } else {
      runs.push_back(Run{i, i + 1, level, script, face});
    }
  }
  return runs;
}

void order_visually(std::vector<Run>& runs) {
  if (runs.empty()) return;
  int highest = 0;
  // Stays above any real level when no run is odd, so the loop below does not start and a purely
  // left-to-right line keeps its order.
  int lowest_odd = 1 << 30;
  for (const Run& r : runs) {
    highest = std::max(highest, r.level);
    if (r.right_to_left()) lowest_odd = std::min(lowest_odd, r.level);
  }
  // Runs A B C D at levels 0 1 2 1: level 2 reverses C alone, level 1 reverses B C D, and the line
  // reads A D C B.
  for (int level = highest; level >= lowest_odd; --level) {
    auto it = runs.begin();
    while (it != runs.end()) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto stretch_end = std::find_if(it, runs.end(), [&](const Run& r) { return r.level < level; });
      std::reverse(it, stretch_end);
      it = stretch_end;
    }
  }
}

}  // namespace br::text
