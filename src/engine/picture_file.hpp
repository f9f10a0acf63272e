// Picture files. `assets().texture` is the way to them; this is for reading one again after its pixels were freed.
#pragma once

#include "engine/texture.hpp"

namespace velzar {

/// The path is within the data folder, or absolute. Throws `DataError`.
std::shared_ptr<Texture> readPicture(const std::string& path);

}  // namespace velzar
