// Reads scene files into the scene. docs/scene.md describes them.
#pragma once

#include <string>

namespace velzar {

/// Reads that file of the data folder's `scene/` with everything that it includes. Throws `DataError` at the first
/// mistake, naming the file and the line.
void loadSceneFile(const std::string& name);

/// The same for a text, which errors call `path`.
void loadSceneText(const std::string& path, const std::string& text);

}  // namespace velzar
