/*
 * Loads each asset on its first request and hands out the same shared object from then on.
 * Requests go through `cached`, which looks in a map by name and runs a loader only when the name
 * is new; a mesh or node of a model file is reached through the cached model. What the scene
 * defines goes into the same maps as what is loaded, so a material must be defined before it is
 * asked for.
 */
#include "engine/assets.hpp"

#include <fmt/core.h>

#include "engine/data_file.hpp"
#include "engine/log.hpp"
#include "engine/picture_file.hpp"
#include "engine/sound_file.hpp"

namespace velzar {
namespace {

// Names are compared as they are written, so "a.txt" and "./a.txt" are loaded separately.
template <class T, class Load>
std::shared_ptr<T> cached(Assets::ByName<T>& cache, const std::string& name, Load load) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    std::shared_ptr<T> asset = load();
    if constexpr (std::derived_from<T, Asset>) asset->name = name;
    // Reached only if `load` returned: after an exception the map is unchanged, and the next
    // request tries again.
    cache[name] = asset;
    return asset;
}

}  // namespace

std::string Assets::readFile(const std::string& path) const {
    // Joining paths drops `folder` when `path` is absolute.
    return DataFile(folder / path, path).readAll();
}

std::shared_ptr<TextAsset> Assets::text(const std::string& path) {
    return cached(texts_, path, [&] {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        auto asset = std::make_shared<TextAsset>();
        asset->text = readFile(path);
        if (asset->text.starts_with(byteOrderMark)) asset->text.erase(0, byteOrderMark.size());
        return asset;
    });
}

std::shared_ptr<AudioClip> Assets::sound(const std::string& path) {
    return cached(sounds_, path, [&] {
        // A sound that cannot be played is not worth stopping the game for: it is left out, with a word.
        auto clip = std::make_shared<AudioClip>();
        clip->file = folder / path;
        try {
            const SoundFile file(clip->file, path);
            const SoundFileCheck check = checkSoundFile(file);
            clip->length = check.length;
            clip->end = check.end;
            clip->frames = check.frames;
            clip->loaded = file.identity();
            if (!check.fault.empty()) {
                clip->decodes = check.playable ? AudioClip::Decodes::inPart : AudioClip::Decodes::nothing;
                Log::warning(fmt::format("{}: {}: {}", path, check.fault,
                                         check.playable ? "what cannot be decoded is left out" : "it is left silent"));
            }
        } catch (const DataError& error) {
            // The silent clip is cached too, so the warning comes once for a path. When the file
            // cannot be opened, `length` stays 0, and a source that does not loop stops at its
            // first `advance` after any delay.
            clip->decodes = AudioClip::Decodes::nothing;
            Log::warning(fmt::format("{}: it is left silent", error.what()));
        }
        return clip;
    });
}

std::shared_ptr<Texture> Assets::texture(const std::string& path) {
    return cached(textures_, path, [&] {
        // A valid picture that cannot be drawn or held is not worth stopping the game for: it is left out with a
        // word, and its file is read again when it is shown, as in play.
        try {
            return readPicture(path);
        } catch (const PictureTooLarge& refusal) {
            // Only this refusal is caught. Other exceptions go on to the caller, and nothing is
            // cached.
            Log::error(fmt::format("{}; {}", refusal.what(), leftOutWhileShown));
            return leftOutPicture(refusal);
        }
    });
}

std::shared_ptr<Material> Assets::material(const std::string& name) {
    // Runs only for a name that was never defined. The return type is spelled out because a body
    // that only throws would give void.
    return cached(materials_, name, [&]() -> std::shared_ptr<Material> {
        throw DataError(fmt::format("there is no material \"{}\"", name));
    });
}

std::shared_ptr<Mesh> Assets::mesh(const std::string& path) {
    // The built-in names come first, so a file called "quad" or "cube" cannot be reached here.
    if (path == "quad") return cached(meshes_, path, makeQuadMesh);
    if (path == "cube") return cached(meshes_, path, makeCubeMesh);
    const std::shared_ptr<Mesh>& mesh = modelNode(path).mesh;
    if (!mesh) throw DataError(path + ": has no mesh");
    return mesh;
}

const ModelNode& Assets::modelNode(const std::string& path) {
    // "models/bike.glb#Node" splits into "models/bike.glb" and "Node". Without a mark, `substr`
    // takes the whole path.
    const std::size_t mark = path.find('#');
    const std::string file = path.substr(0, mark);
    const auto sceneMaterial = [this](const std::string& name) {
        // Asks first, because `material` throws for an unknown name.
        return materials_.contains(name) ? material(name) : nullptr;
    };
    // The pointer returned here is a temporary, but the map's own copy keeps the model alive, and
    // with it the reference that the caller gets. Removing entries from `models_` would break
    // that.
    const Model& model =
        *cached(models_, file, [&] { return std::make_shared<Model>(readModel(file, readFile(file), sceneMaterial)); });
    if (mark == std::string::npos) return model.root;

    const std::string name = path.substr(mark + 1);
    const ModelNode* node = model.find(name);
    if (!node) throw DataError(fmt::format("{}: has no node \"{}\"", file, name));
    return *node;
}

std::shared_ptr<Material> Assets::defineMaterial(const std::string& name) {
    return cached(materials_, name, [] { return std::make_shared<Material>(); });
}

std::shared_ptr<Texture> Assets::defineRenderTexture(const std::string& name) {
    // The size applies only to a new texture. If the name is taken, even by a loaded picture, that
    // texture is returned unchanged.
    return cached(textures_, name, [] { return makeRenderTexture(256, 256); });
}

}  // namespace velzar
