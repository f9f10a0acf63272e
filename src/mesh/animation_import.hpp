// Reads an importer's entries, and records posed copies of a skeleton as its frames.
#pragma once

#include "core/nullable.hpp"
#include "mesh/animation_model.hpp"

namespace velzar::GUtilsAnim {

/// Animations are recorded but not played, so neither does anything.
inline void prepareAnim() {}
inline void performAnim() {}

/// In any letter case. `NONE` for an unknown word, and for a word without an argument.
ImporterCommand getCommandFromString(MaybeText entry);
/// All that follows the first blank of the trimmed entry.
std::optional<std::string> getArgumentFromStringAsString(MaybeText entry, MaybeText iferror);
float getArgumentFromStringAsFloat(MaybeText entry, float iferror);

// The newest of several that match, or null.

Anim* fetchAnimByName(Importer* importer, std::string_view name);
Track* fetchTrackByName(Anim* anim, std::string_view name);
Frame* fetchFrameByTime(Track* track, float time);

/// Appends the values of `bone` that differ in an enabled channel, and with `animPrev` those of `prevBone` beside them.
/// True when there are none. `Tbone` and `maxDepth` have no effect.
bool compareBones(BoneChanges& changes, SceneObject& prevBone, SceneObject& bone, const SceneObject* Tbone,
                  bool animPosition, bool animRotation, bool animScale, bool animPrev, int maxDepth);

/// Compares the bones below the two roots, paired by name. Returns the number of pairs that differ.
int comparePosesRecursively(BoneChanges& changes, SceneObject& prevPose, SceneObject& pose, const SceneObject* Tpose,
                            bool animPosition, bool animRotation, bool animScale, bool animPrev, int maxDepth);
inline constexpr auto& comparePosesRecursivelyWithDictionary = comparePosesRecursively;

/// Records how `pose` differs from `prevPose` in the frame at `time`, which is added, like its track and its animation,
/// when it is new. Does nothing without the importer or either pose. The other arguments have no effect.
void processPose(int i, int len, Importer* importer, std::string_view animname, std::string_view trackname,
                 float prevTime, SceneObject* prevPose, float time, SceneObject* pose, const SceneObject* Tpose,
                 const OrderedMap<std::string, int>* mask, bool maskIsInv);

}  // namespace velzar::GUtilsAnim
