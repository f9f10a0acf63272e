// Makes the examples' own components known to their scene files.
#pragma once

namespace velzar {

void registerExampleTypes();

}  // namespace velzar
