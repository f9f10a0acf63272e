// Makes the engine's own components known to scene files and to cloning.
#pragma once

namespace velzar {

/// Harmless when repeated.
void registerEngineTypes();

}  // namespace velzar
