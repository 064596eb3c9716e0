/*
 * Starts and stops SDL_ttf with its owner and opens fonts from already opened files.
 */
#include "platform/text/ttf_session.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace br::text {

TTF_Font* open_font(const std::string& path, int point_size) {
  std::FILE* file = storage::open_for_reading(path);
  if (!file) return nullptr;
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  if (!stream) {
    std::fclose(file);
    return nullptr;
  }
  // Ownership passes along: SDL_TRUE gave the file to the stream, and the 1 gives the stream to
  // SDL_ttf.
  return TTF_OpenFontRW(stream, 1, point_size);
}

TtfSession::TtfSession() {
  ok_ = TTF_Init() == 0;
  if (!ok_) br::log::line(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

}  // namespace br::text
