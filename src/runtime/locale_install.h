#pragma once
// Plugs the text table into the runtime: get_text() follows the game's current locale, and the
// first start reads the device language through get_lang ("in" becomes "id", logged).
namespace br::runtime {

void install_locale();

}  // namespace br::runtime
