#include "platform/text/ttf_session.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/core/log.h"

namespace br::text {

TtfSession::TtfSession() {
  ok_ = TTF_Init() == 0;
  if (!ok_) br::log::line(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

}  // namespace br::text
