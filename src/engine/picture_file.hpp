// Picture files. `assets().texture` is the way to them; this is for reading one again after its pixels were freed.
#pragma once

#include <limits>

#include "engine/texture.hpp"

namespace velzar {

/// The path is within the data folder, or absolute. A picture with a side over `largestSide` pixels, or whose pixels
/// cannot be held, is refused before it is decoded. Throws `DataError`.
std::shared_ptr<Texture> readPicture(const std::string& path, int largestSide = std::numeric_limits<int>::max());

}  // namespace velzar
