#include "road/asset_source.hpp"

#include "core/dictionary.hpp"

namespace velzar {

void GAssetSource::init() {
    if (!assetEntries) return;
    for (const GAssetSourceEntry& entry : *assetEntries) assetCache.put(entry.path, entry.asset);
}

std::optional<std::string> GAssetSource::getAssetPath(Handle<SceneObject> asset) {
    init();
    for (const auto& [path, held] : assetCache) {
        if (held == asset) return path;
    }
    return std::nullopt;
}

Handle<SceneObject> GAssetSource::getAssetFromPath(std::string_view path) {
    init();
    return GUtils::get(assetCache, path, nullptr);
}

bool GAssetSource::registerAssetInPath(std::string_view path, Handle<SceneObject> asset) {
    if (!assetEntries) assetEntries.emplace();
    bool stored = false;
    for (GAssetSourceEntry& entry : *assetEntries) {
        if (entry.path != path) continue;
        entry.asset = asset;
        stored = true;
    }
    if (!stored) assetEntries->push_back({std::string(path), asset});
    init();
    return true;
}

bool GAssetSource::unregisterAssetInPath(std::string_view path, Handle<SceneObject> asset) {
    if (!assetEntries || !asset || getAssetFromPath(path) != asset) return false;
    assetCache.erase(path);
    std::erase_if(*assetEntries, [&](const GAssetSourceEntry& entry) { return entry.path == path; });
    return true;
}

}  // namespace velzar
