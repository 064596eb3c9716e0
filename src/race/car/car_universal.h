#pragma once
// car_universal: the car every race creates. It takes its record and driver from the creation
// globals (car_data_struct, driver_ind), builds as race_car does, adds the driver figure one
// depth level behind the body and places that figure on its seat every late update.
#include "race/car/race_car.h"

namespace br::race {

class car_universal : public race_car {
  BR_ENTITY_TYPE(car_universal, race_car)
  void on_create() override;
  void on_end_step() override;
  void on_destroy() override;
  /// Puts the driver figure on the seat and turns it with the car.
  void place_driver();
};

}  // namespace br::race
