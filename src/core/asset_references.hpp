// Scene objects as text: paths that registered providers hand out and take back.
#pragma once

#include <string>
#include <vector>

#include "core/nullable.hpp"
#include "engine/scene_object.hpp"
#include "engine/statics.hpp"

namespace velzar::GUtils {

class AssetProvider : public Component {
public:
    /// Nothing for an object that this provider does not know.
    virtual std::optional<std::string> getAssetPath(Handle<SceneObject> asset) = 0;
    virtual Handle<SceneObject> getAssetFromPath(std::string_view path) = 0;

    VELZAR_FIELDS(AssetProvider, (Component), (), ())
};

struct AssetState {
    std::vector<Handle<AssetProvider>> assetSources;  ///< Asked in this order. Destroyed ones are passed over.
};

/// False when it is registered already.
bool addAssetSource(AssetProvider& source);
/// False when it was not registered.
bool removeAssetSource(AssetProvider& source);

/// "notfound" when no provider knows the object.
std::string getAssetPath(Handle<SceneObject> asset);
Handle<SceneObject> getAssetFromPath(std::string_view path);

/// "null" for no object.
std::string assetToSer(Handle<SceneObject> asset);
Handle<SceneObject> serToAsset(MaybeText s);

}  // namespace velzar::GUtils
