#include "engine/assets.hpp"

#include <fstream>
#include <ranges>

#include <fmt/core.h>

#include "engine/picture_file.hpp"

namespace velzar {
namespace {

template <class T, class Load>
std::shared_ptr<T> cached(Assets::ByName<T>& cache, const std::string& name, Load load) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    std::shared_ptr<T> asset = load();
    if constexpr (std::derived_from<T, Asset>) asset->name = name;
    cache[name] = asset;
    return asset;
}

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : std::views::reverse(bytes)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The sample count of the closing page over the rate of the first header, which needs no decoding.
float oggVorbisLength(const std::string& path, std::string_view bytes) {
    constexpr std::size_t pageHeaderSize = 27;
    constexpr std::size_t identificationAt = pageHeaderSize + 1;
    constexpr std::size_t rateAt = identificationAt + 12;
    constexpr char endOfStream = 4;

    const bool isVorbis = bytes.size() > rateAt + 4 && bytes.starts_with("OggS") &&
                          bytes.substr(identificationAt).starts_with("\x01vorbis");
    if (!isVorbis) throw DataError(path + ": not an Ogg Vorbis file");
    const std::uint64_t rate = littleEndian(bytes.substr(rateAt, 4));
    const std::string_view lastPage = bytes.substr(bytes.rfind("OggS"));
    if (rate == 0 || lastPage.size() < pageHeaderSize || (lastPage[5] & endOfStream) == 0) {
        throw DataError(path + ": the sound is damaged or cut short");
    }
    return static_cast<float>(littleEndian(lastPage.substr(6, 8))) / static_cast<float>(rate);
}

}  // namespace

std::string Assets::readFile(const std::string& path) const {
    // A file that is not there names the folder, which is the likelier mistake.
    const std::filesystem::path file = folder / path;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw DataError(fmt::format("{}: {}", file.string(), error.message()));
    std::string bytes;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        throw DataError(fmt::format("{}: its {} bytes do not fit in memory", file.string(), size));
    }
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw DataError(file.string() + ": cannot be read");
    }
    return bytes;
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
        auto clip = std::make_shared<AudioClip>();
        clip->file = folder / path;
        clip->length = oggVorbisLength(path, readFile(path));
        return clip;
    });
}

std::shared_ptr<Texture> Assets::texture(const std::string& path) {
    return cached(textures_, path, [&] { return readPicture(path); });
}

std::shared_ptr<Material> Assets::material(const std::string& name) {
    return cached(materials_, name, [&]() -> std::shared_ptr<Material> {
        throw DataError(fmt::format("there is no material \"{}\"", name));
    });
}

std::shared_ptr<Mesh> Assets::mesh(const std::string& path) {
    if (path == "quad") return cached(meshes_, path, makeQuadMesh);
    if (path == "cube") return cached(meshes_, path, makeCubeMesh);
    const std::shared_ptr<Mesh>& mesh = modelNode(path).mesh;
    if (!mesh) throw DataError(path + ": has no mesh");
    return mesh;
}

const ModelNode& Assets::modelNode(const std::string& path) {
    const std::size_t mark = path.find('#');
    const std::string file = path.substr(0, mark);
    const auto sceneMaterial = [this](const std::string& name) {
        return materials_.contains(name) ? material(name) : nullptr;
    };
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
    return cached(textures_, name, [] { return makeRenderTexture(256, 256); });
}

}  // namespace velzar
