// Makes the world-building toolkit's components known to scene files and to cloning.
#pragma once

namespace velzar {

void registerWorldTypes();

}  // namespace velzar
