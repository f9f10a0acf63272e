// What meshes, textures, materials, sounds and texts have in common. Assets are shared through `std::shared_ptr`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velzar {

/// The platform's own form of something, such as a GPU buffer. It dies with its owner and is never copied.
class DeviceData {
public:
    DeviceData() = default;
    DeviceData(const DeviceData&) {}
    DeviceData& operator=(const DeviceData& other) {
        if (this != &other) data.reset();
        return *this;
    }

    std::shared_ptr<void> data;
};

struct Asset {
    std::string name;            ///< The path within the data folder, for one that was loaded.
    std::uint32_t revision = 0;  ///< Tells the platform that its copy is out of date.
    mutable DeviceData device;

    /// Call it after changing a mesh's arrays or a texture's pixels.
    void markChanged() { ++revision; }
};

struct TextAsset : Asset {
    std::string text;  ///< UTF-8, without a byte order mark.
};

}  // namespace velzar
