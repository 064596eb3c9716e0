// atlas_builder: builds the atlas folder from data/images, or a contact sheet for review.
//   atlas_builder [--source DIR] [--cache DIR] [--out DIR] [--rsvg PATH] [--page-size N]
//   atlas_builder --contact-sheet FILE.png [--source DIR] [--cache DIR]
#include <cstdlib>
#include <iostream>
#include <string>

#include "atlas/atlas_build.h"
#include "atlas/contact_sheet.h"
#include "atlas/sources.h"

int main(int argc, char** argv) {
  // Only the four paths are set here; scale, page size and padding keep the defaults of
  // BuildOptions.
  atlas::BuildOptions options{BR_DEFAULT_SOURCE, BR_DEFAULT_CACHE, BR_DEFAULT_OUT, BR_DEFAULT_RSVG};
  std::string contact_sheet;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so a last argument without one is rejected before its name is
    // looked at. Exit code 2 marks bad usage, 1 a failed run.
    if (i + 1 >= argc) {
      std::cerr << "atlas_builder: " << arg << " needs a value\n";
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--source")
      options.source = value;
    else if (arg == "--cache")
      options.cache = value;
    else if (arg == "--out")
      options.out = value;
    else if (arg == "--rsvg")
      options.rsvg = value;
    else if (arg == "--page-size")
      options.max_page_side = std::atoi(value.c_str());
    else if (arg == "--contact-sheet")
      contact_sheet = value;
    else {
      std::cerr << "atlas_builder: unknown option " << arg << "\n";
      return 2;
    }
  }
  // A contact sheet replaces the build: this path returns before the duplicate check and doesn't
  // use the output folder or page size.
  if (!contact_sheet.empty()) {
    if (!atlas::write_contact_sheet(options, contact_sheet)) return 1;
    std::cout << "atlas: contact sheet written to " << contact_sheet << "\n";
    return 0;
  }
  // All clashes are printed before the run stops, so they can be sorted out in one pass;
  // build_atlas isn't reached.
  const auto duplicates = atlas::duplicate_names(options.source);
  for (const auto& line : duplicates) std::cerr << "atlas: one image name in two places: " << line << "\n";
  if (!duplicates.empty()) return 1;
  const auto result = atlas::build_atlas(options);
  std::cout << "atlas: " << result.images << " images on " << result.pages << " pages (" << result.rasterised
            << " SVGs rasterised, " << result.reused << " reused)\n";
  return result.ok ? 0 : 1;
}
