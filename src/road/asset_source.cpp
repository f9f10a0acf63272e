/*
 * Maps paths to template objects and back. `assetEntries` is the source of the table, and `init`
 * copies it into `assetCache` before each lookup, so lookups read only the cache. Registering
 * writes the entries first and then refreshes the cache, while unregistering takes the path out of
 * both.
 */
#include "road/asset_source.hpp"

#include <fmt/core.h>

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
        // No early exit: entries that share the path are all rewritten, since the last of them is
        // the one that counts.
        entry.asset = asset;
        stored = true;
    }
    if (!stored) assetEntries->push_back({std::string(path), asset});
    init();
    return true;
}

bool GAssetSource::unregisterAssetInPath(std::string_view path, Handle<SceneObject> asset) {
    if (!assetEntries || !asset || getAssetFromPath(path) != asset) return false;
    // The path leaves both tables, because an entry left behind would be put back into the cache
    // by the next `init`.
    assetCache.erase(path);
    std::erase_if(*assetEntries, [&](const GAssetSourceEntry& entry) { return entry.path == path; });
    return true;
}

std::vector<std::string> GAssetSource::missingFromScene() const {
    std::vector<std::string> missing;
    if (!assetEntries) return missing;
    for (std::size_t i = 0; i < assetEntries->size(); ++i) {
        const GAssetSourceEntry& entry = (*assetEntries)[i];
        const SceneObject* asset = entry.asset.get();
        // A null object is passed over in silence; only one that exists and is itself inactive is
        // reported.
        if (!asset || asset->activeSelf()) continue;
        missing.push_back(
            fmt::format("needs its assetEntries.{} (\"{}\") to be active: \"{}\" is not, and so every "
                        "slide or prop copied from it would be missing",
                        i, entry.path, asset->name));
    }
    return missing;
}

}  // namespace velzar
