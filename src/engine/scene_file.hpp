// Reads scene files into the scene. docs/scene.md describes them.
#pragma once

#include <string>

namespace velzar {

/// Reads that file of the data folder's `scene/` with everything that it includes. Throws `DataError` with a line for
/// each mistake, naming its file and line; a mistake in the shape of a file stops the reading at once.
void loadSceneFile(const std::string& name);

/// The same for a text, which errors call `path`.
void loadSceneText(const std::string& path, const std::string& text);

}  // namespace velzar
