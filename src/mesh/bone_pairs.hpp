// Pairs the bones of two hierarchies by name.
#pragma once

#include "engine/scene_object.hpp"

namespace velzar::GUtilsAnim {

inline constexpr int defaultMaxDepth = 16;

/// Calls `visit(targetBone, sourceBone)` for the pairs below the two roots, a pair before those under it. One extra
/// child on either side is passed over; names that are further out of step stay unpaired. Returns the number of pairs.
template <class Visit>
int forEachBonePair(const SceneObject& target, const SceneObject& source, int maxDepth, Visit&& visit) {
    if (maxDepth <= 0) return 0;
    const auto hasChildNamed = [](const SceneObject& parent, std::size_t index, const std::string& name) {
        return index < parent.children().size() && parent.children()[index]->name == name;
    };

    int pairs = 0;
    for (std::size_t i = 0, j = 0; i < source.children().size() && j < target.children().size();) {
        SceneObject& s = *source.children()[i];
        SceneObject& t = *target.children()[j];
        if (s.name == t.name) {
            visit(t, s);
            pairs += 1 + forEachBonePair(t, s, maxDepth - 1, visit);
            ++i;
            ++j;
        } else if (hasChildNamed(target, j + 1, s.name)) {
            ++j;
        } else if (hasChildNamed(source, i + 1, t.name)) {
            ++i;
        } else {
            ++i;
            ++j;
        }
    }
    return pairs;
}

}  // namespace velzar::GUtilsAnim
