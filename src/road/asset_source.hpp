// The table through which a track text's paths name templates.
#pragma once

#include "core/asset_references.hpp"
#include "core/ordered_map.hpp"

namespace velzar {

class GAssetSource final : public GUtils::AssetProvider {
public:
    struct GAssetSourceEntry {
        std::string path;
        Handle<SceneObject> asset;

        VELZAR_FIELDS(GAssetSourceEntry, (), (path, asset), ())
    };

    std::optional<std::vector<GAssetSourceEntry>> assetEntries;  ///< Of two entries with one path, the later counts.
    OrderedMap<std::string, Handle<SceneObject>> assetCache;

    /// Refreshes the cache from the entries. Every operation starts with it, so edits to the entries are seen at once.
    void init();

    /// The first path that holds the template.
    std::optional<std::string> getAssetPath(Handle<SceneObject> asset) override;
    Handle<SceneObject> getAssetFromPath(std::string_view path) override;

    /// Always true.
    bool registerAssetInPath(std::string_view path, Handle<SceneObject> asset);
    /// False unless the path holds that very template.
    bool unregisterAssetInPath(std::string_view path, Handle<SceneObject> asset);

    /// A template that is inactive makes inactive copies: every slide or prop made from it would be missing.
    std::vector<std::string> missingFromScene() const override;

    VELZAR_FIELDS(GAssetSource, (GUtils::AssetProvider), (assetEntries), ())
};

}  // namespace velzar
