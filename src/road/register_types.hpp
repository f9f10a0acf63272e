// Makes the road's components known to scene files and to cloning.
#pragma once

namespace velzar {

void registerRoadTypes();

}  // namespace velzar
