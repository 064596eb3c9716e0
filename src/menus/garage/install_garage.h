#pragma once
// Installs the garage's carousel, upgrade cards, free-upgrade dialog and offer in the hooks the
// garage screen and the start-up call.
namespace br::menus {

void install_garage();

}  // namespace br::menus
