// Makes the components of the race known to scene files.
#pragma once

namespace velzar {

void registerRaceTypes();

}  // namespace velzar
