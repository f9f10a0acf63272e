/*
 * Records how a pose differs from the one before it, as frames within tracks within animations,
 * and reads entries made of a command word and an argument. processPose finds or adds the
 * animation, track and frame, then comparePosesRecursively walks the pairs of bones and
 * compareBones notes each difference. Each list is an array with a separate length, and append is
 * where the two are kept in step.
 */
#include "mesh/animation_import.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "core/counted_array.hpp"
#include "core/dump.hpp"
#include "engine/log.hpp"
#include "mesh/bone_differences.hpp"
#include "mesh/bone_pairs.hpp"

namespace velzar::GUtilsAnim {
namespace {

// The words have to be in lower case here, since only the given word is converted before the
// comparison.
constexpr std::pair<std::string_view, ImporterCommand> commandWords[] = {
    {"anim", ImporterCommand::ANIM},       {"track", ImporterCommand::TRACK}, {"mask", ImporterCommand::MASK},
    {"notmask", ImporterCommand::NOTMASK}, {"time", ImporterCommand::TIME},   {"pose", ImporterCommand::POSE},
    {"tpose", ImporterCommand::TPOSE},
};

// Both are views into the entry's text and must not outlive it.
struct EntryParts {
    std::string_view word;
    std::string_view argument;
};

// Splits at the first blank after trimming: "time 0.5" gives "time" and "0.5", and later blanks
// stay in the argument. A word alone gives nothing, so getCommandFromString answers NONE for it.
std::optional<EntryParts> takeApart(MaybeText entry) {
    const std::string_view text = GUtils::trimmedView(entry.value_or(""));
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return EntryParts{text.substr(0, blank), text.substr(blank + 1)};
}

// Searches from the end, so the latest of several equal keys wins, and skips empty slots. The
// pointer leads into the array and is good only until that array grows.
template <class T, class Key, class Wanted>
T* findNewest(Slots<T>& slots, Key T::*key, const Wanted& wanted) {
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        if (*slot && (**slot).*key == wanted) return &**slot;
    }
    return nullptr;
}

/// Returns the new slot. The length is a field that a scene can set, so it may be wrong.
template <class Slot>
Slot& append(int& len, std::vector<Slot>& array, Slot item) {
    const int grown = GUtils::add(len, array, std::move(item));
    if (grown < 0) throw std::out_of_range("the length of an animation list does not fit its array");
    // Set after the check, so a failed append leaves the old length in place.
    len = grown;
    // The array may be longer than its used part, so the new item is not necessarily at its back.
    return array[len - 1];
}

template <class T, class Key, class Wanted>
T& findOrAppend(int& len, Slots<T>& slots, Key T::*key, const Wanted& wanted) {
    if (T* found = findNewest(slots, key, wanted)) return *found;
    // The slot is appended empty and filled in place. Without the key set below, the next search
    // would not find it and would add another.
    T& added = append(len, slots, {}).emplace();
    added.*key = wanted;
    return added;
}

// Keeps both values of a difference at the same index, with len counting for both arrays: the
// third one puts its previous value at index 2.
template <class Value>
void record(int& len, std::vector<Value>& current, std::vector<Value>& previous, bool withPrevious, Value value,
            Value previousValue) {
    append(len, current, value);
    if (!withPrevious) return;
    // The previous array has no length of its own and may be shorter, so it is grown before the
    // write.
    GUtils::ensureCapacity(GUtils::len(previous), previous, len);
    previous[len - 1] = previousValue;
}

}  // namespace

ImporterCommand getCommandFromString(MaybeText entry) {
    if (const auto parts = takeApart(entry)) {
        const std::string given = GUtils::toLower(parts->word);
        for (const auto& [word, command] : commandWords) {
            if (given == word) return command;
        }
    }
    return ImporterCommand::NONE;
}

std::optional<std::string> getArgumentFromStringAsString(MaybeText entry, MaybeText iferror) {
    const auto parts = takeApart(entry);
    // Copies the view into a string, so the result may outlive the entry. A missing iferror stays
    // an empty optional.
    return std::optional<std::string>(parts ? parts->argument : iferror);
}

float getArgumentFromStringAsFloat(MaybeText entry, float iferror) {
    return GUtils::serToFloat(getArgumentFromStringAsString(entry, std::nullopt), iferror);
}

Anim* fetchAnimByName(Importer* importer, std::string_view name) {
    return importer ? findNewest(importer->anims, &Anim::name, name) : nullptr;
}

Track* fetchTrackByName(Anim* anim, std::string_view name) {
    return anim ? findNewest(anim->tracks, &Track::name, name) : nullptr;
}

Frame* fetchFrameByTime(Track* track, float time) {
    // Times are compared exactly, so a time that was calculated another way and differs in its
    // last bit counts as another frame.
    return track ? findNewest(track->frames, &Frame::time, time) : nullptr;
}

// Returns true when nothing differs. A kind that is switched off is neither recorded nor counted
// as a difference.
bool compareBones(BoneChanges& changes, SceneObject& prevBone, SceneObject& bone, const SceneObject* /*Tbone*/,
                  bool animPosition, bool animRotation, bool animScale, bool animPrev, int /*maxDepth*/) {
    const bool scaled = animScale && scalesDiffer(bone, prevBone);
    const bool turned = animRotation && rotationsDiffer(bone, prevBone);
    const bool moved = animPosition && positionsDiffer(bone, prevBone);
    if (scaled) {
        record(changes.scaleslen, changes.scales, changes.prevScales, animPrev,
               {.poseBone = bone, .localScale = bone.localScale()},
               {.poseBone = prevBone, .localScale = prevBone.localScale()});
    }
    if (turned) {
        record(changes.rotationslen, changes.rotations, changes.prevRotations, animPrev,
               {.poseBone = bone, .localRotation = bone.localRotation()},
               {.poseBone = prevBone, .localRotation = prevBone.localRotation()});
    }
    if (moved) {
        record(changes.positionslen, changes.positions, changes.prevPositions, animPrev,
               {.poseBone = bone, .localPosition = bone.localPosition()},
               {.poseBone = prevBone, .localPosition = prevBone.localPosition()});
    }
    return !scaled && !turned && !moved;
}

int comparePosesRecursively(BoneChanges& changes, SceneObject& prevPose, SceneObject& pose, const SceneObject* Tpose,
                            bool animPosition, bool animRotation, bool animScale, bool animPrev, int maxDepth) {
    int differing = 0;
    // The walk takes the new pose first, while compareBones takes the previous bone first.
    forEachBonePair(pose, prevPose, maxDepth, [&](SceneObject& bone, SceneObject& prevBone) {
        if (!compareBones(changes, prevBone, bone, Tpose, animPosition, animRotation, animScale, animPrev, maxDepth)) {
            // Counts bones and not changes: one that was both moved and turned adds 1 here but an
            // item to each of two lists.
            ++differing;
        }
    });
    return differing;
}

void processPose(int /*i*/, int /*len*/, Importer* importer, std::string_view animname, std::string_view trackname,
                 float /*prevTime*/, SceneObject* prevPose, float time, SceneObject* pose, const SceneObject* Tpose,
                 const OrderedMap<std::string, int>* /*mask*/, bool /*maskIsInv*/) {
    // Checked before anything is looked up, so a missing pose leaves no empty animation behind.
    // Tpose may be null, as it is only handed on.
    if (!importer || !prevPose || !pose) return;
    Anim& anim = findOrAppend(importer->animslen, importer->anims, &Anim::name, animname);
    Track& track = findOrAppend(anim.trackslen, anim.tracks, &Track::name, trackname);
    // Each step appends to a different list, so adding a track or a frame does not invalidate the
    // references taken above.
    BoneChanges& changes = findOrAppend(track.frameslen, track.frames, &Frame::time, time);

    // A frame found again is emptied first, so a repeated import replaces its differences. The
    // assignment covers only the BoneChanges part, and the frame keeps its time.
    changes = {};
    const int bones =
        comparePosesRecursively(changes, *prevPose, *pose, Tpose, true, true, true, false, defaultMaxDepth);
    Log::info(fmt::format("\tresult, bones {} scales: {} rotations: {} positions: {}", bones,
                          GUtils::dump(changes.scaleslen, changes.scales),
                          GUtils::dump(changes.rotationslen, changes.rotations),
                          GUtils::dump(changes.positionslen, changes.positions)));
}

}  // namespace velzar::GUtilsAnim
