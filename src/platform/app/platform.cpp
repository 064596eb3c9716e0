#include "platform/app/platform.h"

namespace br::app {

Platform& platform() {
  static Platform instance;
  return instance;
}

}  // namespace br::app
