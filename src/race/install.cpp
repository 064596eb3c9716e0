#include "race/install.h"

#include "race/car_config.h"
#include "runtime/runtime_state.h"

namespace br::race {

void install() {
  runtime::runtime_state().hooks.check_car_configs = [] { refuse_bad_car_configs(); };
}

}  // namespace br::race
