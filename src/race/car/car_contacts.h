#pragma once
// The contact handlers of cars in a race world: wheels grounded by road bodies and ground
// shapes, the body's upside-down count on roads, stone bridges and planks, and its ground
// contacts. A handler also lets the shapes of the two types meet whatever their groups (a
// rival's group -1 against a road's 1), except the same negative group.
namespace br::phys {
class World;
}

namespace br::race {

/// Registers the handlers once per world (again: nothing).
void register_car_contacts(phys::World& world);

}  // namespace br::race
