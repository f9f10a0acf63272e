/*
 * Turns scene objects into paths and back by putting each question to the registered providers in
 * turn, until one answers. The list is shared static state, and addAssetSource appends to it, so
 * earlier providers win.
 */
#include "core/asset_references.hpp"

#include <algorithm>

namespace velzar::GUtils {
namespace {

/// The first answer that is not missing.
template <class Answer, class Question>
Answer askProviders(Answer (AssetProvider::*ask)(Question), Question question) {
    // A copy, because a provider may register another while it answers.
    for (const auto& source : std::vector(statics<AssetState>().assetSources)) {
        if (!source) continue;
        // An empty string still counts as a path; only a missing value or a null handle passes the
        // question on.
        if (Answer answer = (source.get()->*ask)(question)) return answer;
    }
    return {};
}

}  // namespace

bool addAssetSource(AssetProvider& source) {
    auto& sources = statics<AssetState>().assetSources;
    // Drops null handles, which the lookups merely skip.
    std::erase(sources, Handle<AssetProvider>());
    if (std::find(sources.begin(), sources.end(), Handle<AssetProvider>(source)) != sources.end()) return false;
    sources.emplace_back(source);
    return true;
}

bool removeAssetSource(AssetProvider& source) {
    return std::erase(statics<AssetState>().assetSources, Handle<AssetProvider>(source)) > 0;
}

std::string getAssetPath(Handle<SceneObject> asset) {
    return askProviders(&AssetProvider::getAssetPath, asset).value_or("notfound");
}

Handle<SceneObject> getAssetFromPath(std::string_view path) {
    return askProviders(&AssetProvider::getAssetFromPath, path);
}

std::string assetToSer(Handle<SceneObject> asset) {
    return asset ? getAssetPath(asset) : "null";
}

// Only missing text gives null at once: the text "null" goes to the providers like any other path.
Handle<SceneObject> serToAsset(MaybeText s) {
    return s ? getAssetFromPath(*s) : nullptr;
}

}  // namespace velzar::GUtils
