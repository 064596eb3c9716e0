#pragma once
// Right-to-left support: the bidi levels and scripts of a paragraph (GNU FriBidi and HarfBuzz's
// Unicode tables), cut into runs that each shape in one direction with one script and one face,
// and put in visual order per line. Digits inside right-to-left text get an even level, so
// their run shapes left to right and keeps its reading order.
#include <cstddef>
#include <string>
#include <vector>

namespace br::text {

/// One paragraph (a text without "\n") with its bidi and script analysis.
struct Paragraph {
  std::u32string text;               ///< the code points, in logical order
  std::vector<int> levels;           ///< bidi embedding level per code point (odd = right to left)
  std::vector<std::string> scripts;  ///< ISO 15924 script tag per code point ("Arab", "Latn"...);
                                     ///< neutral characters take their neighbours' script
  bool right_to_left = false;        ///< the paragraph's base direction, from its first strong letter
};

/// Analyses a paragraph.
Paragraph analyse_paragraph(std::u32string text);

/// A piece of a line that shapes as a whole.
struct Run {
  std::size_t begin = 0;  ///< first code point in the paragraph
  std::size_t end = 0;    ///< one past the last
  int level = 0;          ///< bidi level; odd levels shape right to left
  std::string script;     ///< ISO 15924 tag for the shaper
  int face = 0;           ///< index of the face that draws it
  bool right_to_left() const { return (level & 1) != 0; }
};

/// The runs of paragraph code points [begin, end) in logical order, cut where the level, the
/// script or the face changes. Code points whose face is negative are left out.
std::vector<Run> logical_runs(const Paragraph& paragraph, const std::vector<int>& faces, std::size_t begin,
                              std::size_t end);

/// Reorders the runs of one line from logical to visual order, left to right: from the highest
/// level down to the lowest odd one, every stretch of runs at that level or above is reversed.
void order_visually(std::vector<Run>& runs);

}  // namespace br::text
