// Imported animations: an importer holds animations, an animation tracks, a track frames, and a frame the values of the
// bones that moved. The lists are counted arrays (`core/counted_array.hpp`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.hpp"
#include "core/vector_text.hpp"
#include "engine/scene_object.hpp"

namespace velzar::GUtilsAnim {

enum class ImporterCommand { NONE, ANIM, TRACK, MASK, NOTMASK, TIME, POSE, TPOSE };
BOOST_DESCRIBE_ENUM(ImporterCommand, NONE, ANIM, TRACK, MASK, NOTMASK, TIME, POSE, TPOSE)

enum class ImporterMode { MULTI, POSE, BONE, TRACK, ANIM };
BOOST_DESCRIBE_ENUM(ImporterMode, MULTI, POSE, BONE, TRACK, ANIM)

enum class BoneInterpolation { NONE, LINEAR };
BOOST_DESCRIBE_ENUM(BoneInterpolation, NONE, LINEAR)

/// A counted array whose slots can be empty. Appending invalidates pointers into it.
template <class T>
using Slots = std::vector<std::optional<T>>;

struct BonePosition {
    int bone = -1;
    Handle<SceneObject> poseBone;  ///< Where the value was taken from.
    Vec3 localPosition;

    std::string toString() const { return "BonePosition" + GUtils::vectorText(localPosition); }

    VELZAR_FIELDS(BonePosition, (), (bone, poseBone, localPosition), ())
};

struct BoneRotation {
    int bone = -1;
    Handle<SceneObject> poseBone;
    Quat localRotation;

    std::string toString() const { return "BoneRotation" + GUtils::vectorText(localRotation); }

    VELZAR_FIELDS(BoneRotation, (), (bone, poseBone, localRotation), ())
};

struct BoneScale {
    int bone = -1;
    Handle<SceneObject> poseBone;
    Vec3 localScale{1};

    std::string toString() const { return "BoneScale" + GUtils::vectorText(localScale); }

    VELZAR_FIELDS(BoneScale, (), (bone, poseBone, localScale), ())
};

/// What differs between two poses. A previous value stands at the index of its current one, and shares its length.
struct BoneChanges {
    std::vector<BonePosition> positions;
    std::vector<BonePosition> prevPositions;
    int positionslen = 0;
    std::vector<BoneRotation> rotations;
    std::vector<BoneRotation> prevRotations;
    int rotationslen = 0;
    std::vector<BoneScale> scales;
    std::vector<BoneScale> prevScales;
    int scaleslen = 0;

    VELZAR_FIELDS(BoneChanges, (),
                  (positions, prevPositions, positionslen, rotations, prevRotations, rotationslen, scales, prevScales,
                   scaleslen),
                  ())
};

// Recording fills a frame's time and changes, and the names and lists above it. The other fields are the caller's.

struct Frame : BoneChanges {
    Handle<SceneObject> pose;
    OrderedMap<std::string, int> mask;
    float prevTime = 0;
    float time = 0;
    int prevPositionsLen = 0;
    int prevRotationsLen = 0;
    int prevScalesLen = 0;
    BoneInterpolation interpolation = BoneInterpolation::LINEAR;

    VELZAR_FIELDS(Frame, (BoneChanges),
                  (pose, mask, prevTime, time, prevPositionsLen, prevRotationsLen, prevScalesLen, interpolation), ())
};

struct Track {
    std::string name;
    bool loop = false;
    Slots<Frame> frames;  ///< In the order of recording.
    int frameslen = 0;
    float duration = 0;

    VELZAR_FIELDS(Track, (), (name, loop, frames, frameslen, duration), ())
};

struct Anim {
    std::string name;
    Handle<SceneObject> root;
    Slots<Track> tracks;
    int trackslen = 0;
    std::vector<float> times;
    Slots<Frame> frameByTrack;
    int frameByTrackLen = 0;
    Slots<Frame> prevFrameByTrack;
    int prevFrameByTrackLen = 0;
    std::vector<Handle<SceneObject>> bones;

    VELZAR_FIELDS(Anim, (),
                  (name, root, tracks, trackslen, times, frameByTrack, frameByTrackLen, prevFrameByTrack,
                   prevFrameByTrackLen, bones),
                  ())
};

struct ImporterEntry {
    std::string command;  ///< A word, a blank and an argument: "anim walk".
    Handle<SceneObject> reference;
    bool moveUpward = false;
    bool moveDownward = false;

    VELZAR_FIELDS(ImporterEntry, (), (command, reference, moveUpward, moveDownward), ())
};

/// It has no steps of its own: a tool reads `config` and calls `processPose`.
class Importer : public Component {
public:
    bool reimport = false;
    ImporterMode mode = ImporterMode::MULTI;
    std::vector<ImporterEntry> config;
    Slots<Anim> anims;
    int animslen = 0;

    VELZAR_FIELDS(Importer, (Component), (reimport, mode, config, anims, animslen), ())
};

}  // namespace velzar::GUtilsAnim

namespace velzar {

class AnimImporter final : public GUtilsAnim::Importer {
    VELZAR_FIELDS(AnimImporter, (GUtilsAnim::Importer), (), ())
};

}  // namespace velzar
