/*
 * Switches touch input by setting `enable` on every mtPool of the current runtime.
 */
#include "runtime/controllers.h"

namespace br::runtime {

void set_touch_enabled(bool enabled) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  rt->for_each_of<mtPool>([&](mtPool& pool) { pool.enable = enabled; });
}

}  // namespace br::runtime
