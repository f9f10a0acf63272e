// Makes every component of the game and of the library known to scene files.
#pragma once

namespace velzar {

/// Harmless when repeated.
void registerAllTypes();

}  // namespace velzar
