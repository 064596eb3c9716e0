/*
 * Records and logs each address, then hands it to SDL when real opening is on; a failure is only
 * logged.
 */
#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdk/web_page.h"

namespace br::sdk {

void StandInWebPage::open(const std::string& url) {
  opened_.push_back(url);
  br::log::line("open web page: " + url);
  if (really_open_ && SDL_OpenURL(url.c_str()) != 0)
    br::log::line(std::string("open web page failed: ") + SDL_GetError());
}

}  // namespace br::sdk
