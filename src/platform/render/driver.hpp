// Facts about the driver of the current OpenGL context.
#pragma once

#include <string_view>

namespace velzar::render {

bool hasExtension(std::string_view name);
bool isSoftwareRasteriser();

}  // namespace velzar::render
