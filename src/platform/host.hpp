// Facts about the machine that the game runs on.
#pragma once

namespace velzar {

/// Fills in the host's part of `application()`, and gives the engine a real clock.
void describeHost();

/// Seconds on a steady clock.
double hostSeconds();

}  // namespace velzar
