// Makes the utility core's components known to scene files and to cloning.
#pragma once

namespace velzar {

void registerCoreTypes();

}  // namespace velzar
