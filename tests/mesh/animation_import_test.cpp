/*
 * Tests how poses are turned into recorded animations: reading the text entries, comparing two
 * skeletons and storing the changed bones as frames. Frames lie in tracks and tracks in
 * animations, each found by name or time. The comparisons work on small skeletons whose bones are
 * named by single letters.
 */
#include "mesh/animation_import.hpp"

#include "mesh/register_types.hpp"
#include "mesh/skeleton.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsAnim;

// One space parts the word from its argument: the second space in the track entry stays in the
// argument, while blanks around the whole entry are dropped. An unknown word still yields its
// argument, and without an argument the fallback is returned.
TEST(AnimationImport, EntryIsAWordAndAnArgument) {
    const struct {
        MaybeText entry;
        ImporterCommand command;
        const char* argument;
    } cases[] = {
        {"  ANIM walk ", ImporterCommand::ANIM, "walk"}, {"track  a b", ImporterCommand::TRACK, " a b"},
        {"NotMask x", ImporterCommand::NOTMASK, "x"},    {"tpose ", ImporterCommand::NONE, "?"},
        {"dance on", ImporterCommand::NONE, "on"},       {std::nullopt, ImporterCommand::NONE, "?"},
    };
    for (const auto& c : cases) {
        // The difference of the pointers is the index of the case, printed on failure.
        EXPECT_EQ(getCommandFromString(c.entry), c.command) << &c - cases;
        EXPECT_EQ(getArgumentFromStringAsString(c.entry, "?"), c.argument);
    }
    EXPECT_EQ(getArgumentFromStringAsFloat("TIME 1.5", -1), 1.5f);
    EXPECT_EQ(getArgumentFromStringAsFloat("time soon", -1), -1);
    EXPECT_EQ(getArgumentFromStringAsFloat("time", -1), -1);
}

TEST(AnimationImport, ComparisonKeepsPreviousValuesBesideTheCurrentOnes) {
    SceneObject& before = skeleton("ABCDEFG");
    SceneObject& after = skeleton("ABCDEFG");
    // Moves A to E. F is turned below by a quaternion of opposite sign, which is the same rotation
    // but has different components, and it still counts as a change.
    for (SceneObject* bone : after.children().first(5)) bone->setLocalPosition(axisUp);
    after.findChild("A")->setLocalScale(Vec3(2));
    after.findChild("F")->setLocalRotation(-Quat());

    BoneChanges changes;
    // The count is of bones: A to E for their positions and F for its rotation. The scale of A is
    // ignored because scales are switched off.
    EXPECT_EQ(comparePosesRecursively(changes, before, after, nullptr, true, true, false, false, 16), 6);
    EXPECT_EQ(changes.positionslen, 5);
    EXPECT_EQ(changes.rotationslen, 1);
    EXPECT_EQ(changes.scaleslen, 0);
    EXPECT_TRUE(changes.prevPositions.empty());

    // A has both moved and grown but counts once, and F drops out as rotations are off.
    EXPECT_EQ(comparePosesRecursivelyWithDictionary(changes, before, after, nullptr, true, false, true, true, 16), 5);
    // The second call adds to the lists of the first. Five positions were there already, so E, the
    // fifth of the new ones, has index 9. The previous values share that index although the first
    // call recorded none.
    EXPECT_EQ(changes.positions.at(9).poseBone.get(), after.findChild("E"));
    EXPECT_EQ(changes.prevPositions.at(9).poseBone.get(), before.findChild("E"));
    EXPECT_EQ(changes.scales.at(0).localScale, Vec3(2));
    EXPECT_EQ(changes.prevScales.at(0).localScale, Vec3(1));
}

class Recording : public testing::Test {
protected:
    // Records how the pose differs from the rest skeleton at the given time, always into the
    // animation walk.
    void record(std::string_view track, float time) {
        processPose(0, 1, &importer, "walk", track, 0, &rest, time, &pose, nullptr, nullptr, false);
    }
    // Dereferences the results of both searches, so the track must have been recorded before.
    static Track& legsOf(Importer& owner) { return *fetchTrackByName(fetchAnimByName(&owner, "walk"), "legs"); }

    SceneObject& rest = skeleton("A");
    SceneObject& pose = skeleton("A");
    // Sits on the pose itself, so cloning the pose takes the importer along.
    AnimImporter& importer = pose.addComponent<AnimImporter>();
    LogCapture log;
};

TEST_F(Recording, SameTimeReplacesTheFrameAndANewTimeAddsOne) {
    pose.findChild("A")->setLocalScale(Vec3(2));
    record("legs", 1);
    pose.findChild("A")->setLocalScale(Vec3(1));
    pose.findChild("A")->setLocalPosition({1, 2.5f, 0});
    record("legs", 2);
    record("arms", 1);
    // By now A has its old scale back and has moved. The frame at time 1 must therefore lose the
    // scale it was first recorded with, not gain a position beside it.
    record("legs", 1);

    EXPECT_EQ(importer.animslen, 1);
    EXPECT_EQ(importer.anims.at(0)->trackslen, 2);
    EXPECT_EQ(legsOf(importer).frameslen, 2);
    EXPECT_EQ(fetchFrameByTime(&legsOf(importer), 1)->scaleslen, 0);
    EXPECT_EQ(fetchFrameByTime(&legsOf(importer), 1.0001f), nullptr);
    EXPECT_EQ(
        log.lines.back(),
        "\tresult, bones 1 scales: [] rotations: [] positions: (size:1, capacity:4)[(BonePosition(1.0, 2.5, 0.0))]");
}

TEST_F(Recording, NewestOfEqualNamesIsFound) {
    // The search has to pass over the empty last place and then prefer index 1 to index 0.
    importer.anims = {Anim{"walk"}, Anim{"walk"}, std::nullopt};
    EXPECT_EQ(fetchAnimByName(&importer, "walk"), &*importer.anims[1]);
    // A null result can be handed on from one search to the next, and the end of the chain is null
    // too.
    EXPECT_EQ(fetchFrameByTime(fetchTrackByName(fetchAnimByName(nullptr, "walk"), "legs"), 0), nullptr);
}

TEST_F(Recording, NothingHappensWithoutBothPosesAndAnImporter) {
    // Each call lacks one of the three: the importer, the rest skeleton or the pose.
    processPose(0, 1, nullptr, "walk", "legs", 0, &rest, 0, &pose, nullptr, nullptr, false);
    processPose(0, 1, &importer, "walk", "legs", 0, nullptr, 0, &pose, nullptr, nullptr, false);
    processPose(0, 1, &importer, "walk", "legs", 0, &rest, 0, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(importer.animslen, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Recording, CloneOfTheImporterOwnsItsAnimations) {
    registerMeshTypes();
    pose.findChild("A")->setLocalPosition(axisUp);
    record("legs", 1);
    SceneObject& twin = scene().clone(pose);
    // Recorded after cloning, so it may show in the original only; the twin keeps its single
    // frame.
    record("legs", 2);
    const Track& copied = legsOf(*twin.getComponent<AnimImporter>());
    EXPECT_EQ(copied.frameslen, 1);
    // The bone in the copied frame must be the twin's own, or playing it would move the original.
    EXPECT_EQ(copied.frames.at(0).value().positions.at(0).poseBone.get(), twin.findChild("A"));
}

}  // namespace
}  // namespace velzar
