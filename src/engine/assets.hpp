// The assets of the data folder, each loaded once.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/audio.hpp"
#include "engine/material.hpp"
#include "engine/model.hpp"
#include "engine/statics.hpp"

namespace velzar {

/// A missing or damaged data file. Its message names the file, in one line for each mistake.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Paths are within the data folder, or absolute. The loaders throw `DataError`.
class Assets {
public:
    std::filesystem::path folder;

    std::string readFile(const std::string& path) const;

    std::shared_ptr<TextAsset> text(const std::string& path);
    std::shared_ptr<AudioClip> sound(const std::string& path);
    /// A picture, or a texture that was defined under that name.
    std::shared_ptr<Texture> texture(const std::string& path);
    /// Materials have no files: the scene defines them.
    std::shared_ptr<Material> material(const std::string& name);
    /// "quad", "cube" or "models/bike.glb#Node".
    std::shared_ptr<Mesh> mesh(const std::string& path);
    /// "models/bike.glb#Node", or the root of "models/bike.glb".
    const ModelNode& modelNode(const std::string& path);

    /// These make the asset when it does not exist yet.
    std::shared_ptr<Material> defineMaterial(const std::string& name);
    std::shared_ptr<Texture> defineRenderTexture(const std::string& name);

    template <class T>
    using ByName = std::map<std::string, std::shared_ptr<T>>;

    /// What is loaded so far, so that the platform can prepare it ahead of its first use.
    const ByName<Material>& materials() const { return materials_; }
    const ByName<Texture>& textures() const { return textures_; }
    const ByName<AudioClip>& sounds() const { return sounds_; }

private:
    ByName<TextAsset> texts_;
    ByName<AudioClip> sounds_;
    ByName<Texture> textures_;
    ByName<Material> materials_;
    ByName<Mesh> meshes_;
    ByName<Model> models_;
};

inline Assets& assets() {
    return statics<Assets>();
}

}  // namespace velzar
