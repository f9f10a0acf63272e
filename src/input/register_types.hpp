// Makes the input layer's components known to scene files and to cloning.
#pragma once

namespace velzar {

/// Harmless when repeated.
void registerInputTypes();

}  // namespace velzar
