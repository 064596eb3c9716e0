#pragma once
// Plugs the platform services into start-up: the service controllers that start-up creates by
// name and the analytics sender.

namespace br::services {

void install();

}  // namespace br::services
