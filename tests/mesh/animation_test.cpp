/*
 * Covers both uses of animated skeletons: easing one pose towards another and recording the
 * differences between two poses. Easing first pairs the bones of target and source by name and
 * then moves the chosen channels, optionally with a cache that remembers which bones differ.
 * Recording compares a pose with its rest state and files the result by animation, track and time.
 * The test skeletons have one bone per letter, so a string describes the whole hierarchy.
 */
#include "engine/scene.hpp"
#include "mesh/animation_import.hpp"
#include "mesh/pose_easing.hpp"
#include "mesh/register_types.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsAnim;

/// One child for each letter.
SceneObject& skeleton(std::string_view children) {
    SceneObject& root = scene().create("Root");
    // The braces make a name of the single letter.
    for (const char letter : children) scene().create({letter}, &root);
    return root;
}

TEST(PoseEasing, PairsBonesByNameLookingOneAhead) {
    // Two unequal names are resolved by looking one bone further. AXB skips X to reach B, but in
    // XYA the A is two places from the start and stays unpaired. For BA with AB the target skips
    // first: A is paired, and nothing is left for B.
    const std::array<std::string, 3> cases[] = {
        {"AXB", "AB", "AB"}, {"AB", "AYB", "AB"}, {"AXC", "AYC", "AC"}, {"XYA", "A", ""}, {"BA", "AB", "A"}};
    for (const auto& [target, source, expected] : cases) {
        std::string paired;
        // Gathers the names in the order in which the pairs are reported.
        forEachBonePair(skeleton(target), skeleton(source), 1, [&](auto& bone, auto&) { paired += bone.name; });
        EXPECT_EQ(paired, expected) << target << " with " << source;
    }
}

TEST(PoseEasing, EasesOnlyTheChosenChannelsAndLevels) {
    SceneObject& target = skeleton("A");
    SceneObject& arm = *target.findChild("A");
    SceneObject& hand = scene().create("Hand", &arm);
    SceneObject& source = scene().clone(target);
    // Changes the root as well, to show later that the root itself is left alone.
    for (SceneObject* bone : {&source, source.findChild("A"), source.findDescendant("Hand")}) {
        bone->setLocalPosition({1, 0, 0});
        bone->setLocalEulerAngles({0, 90, 0});
        bone->setLocalScale(Vec3(2));
    }

    // Only positions are eased, and one level deep, so the arm moves while the hand below it
    // stays. The expected 0.27183 is e times the 0.1 passed in.
    GUtils::applyAnimationMix(target, source, 1, 0.1f, true, false, false, 1);
    EXPECT_TRUE(isNear(arm.localPosition(), {0.27183f, 0, 0}));
    EXPECT_EQ(arm.localScale(), Vec3(1));
    EXPECT_EQ(arm.localRotation(), Quat());
    EXPECT_EQ(hand.localPosition(), Vec3());

    // With 0 in place of the 1 above, the bones take the source's values at once. Without a limit
    // on the levels, the hand is reached too.
    GUtils::applyAnimationMix(target, source, 0, 0.1f, false, true, true);
    EXPECT_TRUE(isNear(hand.localRotation(), fromEuler(0, 90, 0)));
    EXPECT_EQ(hand.localScale(), Vec3(2));
    EXPECT_EQ(hand.localPosition(), Vec3());
    // The source root has scale 2, yet the target root keeps 1: easing starts at the children.
    EXPECT_EQ(target.localScale(), Vec3(1));
}

TEST(PoseEasing, CacheKeepsTheBonesThatDifferedUntilTheSourceChanges) {
    const LogCapture log;
    SceneObject& target = skeleton("AB");
    SceneObject& source = skeleton("AB");
    // Even an offset this small marks A as animated. B is equal in both skeletons and is left out
    // of the cache.
    source.findChild("A")->setLocalPosition({1e-10f, 0, 0});
    // Passing no cache makes the call build one and return it.
    auto cache = applyAnimationMix(nullptr, target, source, 0, 1, true, true, true);

    // Both bones now differ, but the cache still lists A alone, so B keeps its scale of 1.
    for (SceneObject* bone : source.children()) bone->setLocalScale(Vec3(3));
    applyAnimationMix(cache, target, source, 0, 1, true, true, true);
    EXPECT_EQ(target.findChild("A")->localScale(), Vec3(3));
    EXPECT_EQ(target.findChild("B")->localScale(), Vec3(1));
    // A single line shows that the bones were compared once and the second call relied on the
    // cache.
    EXPECT_EQ(log.lines, std::vector<std::string>{"GUtilsAnim: applying animation structure Root (SceneObject), found "
                                                  "1 animated bones from 2 total bones."});

    // The clone is another source object, so the bones are compared again and B is now found to
    // differ.
    SceneObject& twin = scene().clone(source);
    applyAnimationMix(cache, target, twin, 0, 1, true, true, true);
    EXPECT_EQ(target.findChild("B")->localScale(), Vec3(3));

    // Removes a bone that the cache already knows. Destruction is completed at once, so the next
    // call meets a bone that is gone and must pass over it.
    scene().destroy(twin.findChild("B"));
    scene().finishDestruction();
    EXPECT_NO_THROW(applyAnimationMix(cache, target, twin, 0, 1, true, true, true));
}

// The word is matched regardless of case. Exactly one space after it is dropped, so the entry with
// two keeps one in front of its argument. An entry that is missing or has no argument gives the
// fallback.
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
        EXPECT_EQ(getCommandFromString(c.entry), c.command) << &c - cases;
        EXPECT_EQ(getArgumentFromStringAsString(c.entry, "?"), c.argument);
    }
    EXPECT_EQ(getArgumentFromStringAsFloat("TIME 1.5", -1), 1.5f);
    // Text that is no number gives the fallback, just as a missing argument does.
    EXPECT_EQ(getArgumentFromStringAsFloat("time soon", -1), -1);
    EXPECT_EQ(getArgumentFromStringAsFloat("time", -1), -1);
}

TEST(AnimationImport, ComparisonKeepsPreviousValuesBesideTheCurrentOnes) {
    SceneObject& before = skeleton("ABCDEFG");
    SceneObject& after = skeleton("ABCDEFG");
    for (SceneObject* bone : after.children().first(5)) bone->setLocalPosition(axisUp);
    after.findChild("A")->setLocalScale(Vec3(2));
    // The negated quaternion turns nothing, but its components differ from those of the rest pose,
    // and the comparison goes by components.
    after.findChild("F")->setLocalRotation(-Quat());

    BoneChanges changes;
    // Six bones differ: A to E by position and F by rotation. The larger scale of A adds nothing,
    // as that channel is off.
    EXPECT_EQ(comparePosesRecursively(changes, before, after, nullptr, true, true, false, false, 16), 6);
    EXPECT_EQ(changes.positionslen, 5);
    EXPECT_EQ(changes.rotationslen, 1);
    EXPECT_EQ(changes.scaleslen, 0);
    EXPECT_TRUE(changes.prevPositions.empty());

    // Now positions and scales are compared, with previous values kept. A differs in both but is
    // one bone, so the count is 5.
    EXPECT_EQ(comparePosesRecursivelyWithDictionary(changes, before, after, nullptr, true, false, true, true, 16), 5);
    // Entries are appended to those of the first call: indices 0 to 4 are old and 5 to 9 new. The
    // list of previous values was empty until now, yet it must line up with the current ones.
    EXPECT_EQ(changes.positions.at(9).poseBone.get(), after.findChild("E"));
    EXPECT_EQ(changes.prevPositions.at(9).poseBone.get(), before.findChild("E"));
    EXPECT_EQ(changes.scales.at(0).localScale, Vec3(2));
    EXPECT_EQ(changes.prevScales.at(0).localScale, Vec3(1));
}

// Holds a rest skeleton and a pose that tests alter between recordings. The importer that receives
// the frames is a component of the pose, so a clone of the pose has its own.
class Recording : public testing::Test {
protected:
    void record(std::string_view track, float time) {
        processPose(0, 1, &importer, "walk", track, 0, &rest, time, &pose, nullptr, nullptr, false);
    }
    static Track& legsOf(Importer& owner) { return *fetchTrackByName(fetchAnimByName(&owner, "walk"), "legs"); }

    SceneObject& rest = skeleton("A");
    SceneObject& pose = skeleton("A");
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
    // Time 1 of this track exists already, so its frame is replaced. The scale recorded at first
    // is gone, because A is back at its normal size.
    record("legs", 1);

    EXPECT_EQ(importer.animslen, 1);
    EXPECT_EQ(importer.anims.at(0)->trackslen, 2);
    EXPECT_EQ(legsOf(importer).frameslen, 2);
    EXPECT_EQ(fetchFrameByTime(&legsOf(importer), 1)->scaleslen, 0);
    // A frame is found only by its own time; being off by 0.0001 is enough to miss it.
    EXPECT_EQ(fetchFrameByTime(&legsOf(importer), 1.0001f), nullptr);
    EXPECT_EQ(
        log.lines.back(),
        "\tresult, bones 1 scales: [] rotations: [] positions: (size:1, capacity:4)[(BonePosition(1.0, 2.5, 0.0))]");
}

TEST_F(Recording, NewestOfEqualNamesIsFound) {
    // Two equal names and an empty place at the end: the later of the two must be found, without
    // tripping over the empty one.
    importer.anims = {Anim{"walk"}, Anim{"walk"}, std::nullopt};
    EXPECT_EQ(fetchAnimByName(&importer, "walk"), &*importer.anims[1]);
    // Starts without an importer, and each search passes the null on instead of reading from it.
    EXPECT_EQ(fetchFrameByTime(fetchTrackByName(fetchAnimByName(nullptr, "walk"), "legs"), 0), nullptr);
}

TEST_F(Recording, NothingHappensWithoutBothPosesAndAnImporter) {
    processPose(0, 1, nullptr, "walk", "legs", 0, &rest, 0, &pose, nullptr, nullptr, false);
    processPose(0, 1, &importer, "walk", "legs", 0, nullptr, 0, &pose, nullptr, nullptr, false);
    processPose(0, 1, &importer, "walk", "legs", 0, &rest, 0, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(importer.animslen, 0);
    // Not even a message is logged when one of the three is missing.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Recording, CloneOfTheImporterOwnsItsAnimations) {
    registerMeshTypes();
    pose.findChild("A")->setLocalPosition(axisUp);
    record("legs", 1);
    SceneObject& twin = scene().clone(pose);
    // Adds a second frame to the original. Were the animations shared, the clone would show two as
    // well.
    record("legs", 2);
    const Track& copied = legsOf(*twin.getComponent<AnimImporter>());
    EXPECT_EQ(copied.frameslen, 1);
    // References to bones have to be moved over to the clone's own skeleton.
    EXPECT_EQ(copied.frames.at(0).value().positions.at(0).poseBone.get(), twin.findChild("A"));
}

}  // namespace
}  // namespace velzar
