#include "engine/picture_file.hpp"

#include <fmt/core.h>
#include <stb_image.h>

#include "engine/assets.hpp"

namespace velzar {

std::shared_ptr<Texture> readPicture(const std::string& path) {
    const std::string bytes = assets().readFile(path);
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, 4),
        stbi_image_free);
    if (!decoded) throw DataError(fmt::format("{}: not a readable picture ({})", path, stbi_failure_reason()));
    return makeTextureFromRows(width, height, decoded.get());
}

}  // namespace velzar
