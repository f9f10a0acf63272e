/*
 * Checks how one hierarchy of bones takes on the pose of another. Source and target start alike or
 * nearly so, the source is moved, and the target's local values are read after the mix. Pairing of
 * children comes first, then the easing built on it, then the cache that one call returns and
 * later calls take back.
 */
#include "mesh/pose_easing.hpp"

#include "mesh/skeleton.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsAnim;

TEST(PoseEasing, PairsBonesAcrossOneExtraChild) {
    // One extra child may be passed over on either side or on both, as X and Y are, but not two in
    // a row. For BA and AB the target's B is passed over first, so A is paired.
    const struct {
        const char* target;
        const char* source;
        const char* paired;
    } cases[] = {{"AXB", "AB", "AB"}, {"AB", "AYB", "AB"}, {"AXC", "AYC", "AC"}, {"XYA", "A", ""}, {"BA", "AB", "A"}};
    for (const auto& c : cases) {
        std::string paired;
        forEachBonePair(skeleton(c.target), skeleton(c.source), defaultMaxDepth,
                        [&](const SceneObject& bone, const SceneObject&) { paired += bone.name; });
        EXPECT_EQ(paired, c.paired) << c.target << " and " << c.source;
    }
}

TEST(PoseEasing, EasesOnlyTheChosenChannelsAndLevels) {
    SceneObject& target = skeleton("A");
    SceneObject& arm = *target.findChild("A");
    SceneObject& hand = scene().create("Hand", &arm);
    SceneObject& source = scene().clone(target);
    for (SceneObject* bone : {&source, source.findChild("A"), source.findDescendant("Hand")}) {
        bone->setLocalPosition({1, 0, 0});
        bone->setLocalEulerAngles({0, 90, 0});
        bone->setLocalScale(Vec3(2));
    }

    // The share is 0.1 times e, 0.27183 of the way from 0 to 1. The last argument stops the walk
    // before the hand.
    GUtils::applyAnimationMix(target, source, 1, 0.1f, true, false, false, 1);
    EXPECT_TRUE(isNear(arm.localPosition(), {0.27183f, 0, 0}));
    EXPECT_EQ(arm.localScale(), Vec3(1));
    EXPECT_EQ(arm.localRotation(), Quat());
    EXPECT_EQ(hand.localPosition(), Vec3());

    // With 0 instead of 1 the source's values are taken whole. The roots themselves are not eased.
    GUtils::applyAnimationMix(target, source, 0, 0.1f, false, true, true);
    EXPECT_TRUE(isNear(hand.localRotation(), fromEuler(0, 90, 0)));
    EXPECT_EQ(hand.localScale(), Vec3(2));
    EXPECT_EQ(hand.localPosition(), Vec3());
    EXPECT_EQ(target.localScale(), Vec3(1));
}

TEST(PoseEasing, CacheKeepsTheBonesThatDifferedUntilTheSourceChanges) {
    const LogCapture log;
    SceneObject& target = skeleton("ABC");
    SceneObject& source = skeleton("ABC");
    // Even so small a difference puts A in the cache.
    source.findChild("A")->setLocalPosition({1e-10f, 0, 0});
    source.findChild("C")->setLocalEulerAngles({0, 90, 0});
    auto cache = applyAnimationMix(nullptr, target, source, 0, 1, true, true, true);
    EXPECT_TRUE(isNear(target.findChild("C")->localRotation(), fromEuler(0, 90, 0)));

    for (SceneObject* bone : source.children()) bone->setLocalScale(Vec3(3));
    // The cached pairs are used without a new search, so B keeps its scale and nothing more is
    // logged.
    applyAnimationMix(cache, target, source, 0, 1, true, true, true);
    EXPECT_EQ(target.findChild("A")->localScale(), Vec3(3));
    EXPECT_EQ(target.findChild("B")->localScale(), Vec3(1));
    EXPECT_EQ(log.lines, std::vector<std::string>{"GUtilsAnim: applying animation structure Root (SceneObject), found "
                                                  "2 animated bones from 3 total bones."});

    SceneObject& twin = scene().clone(source);
    // Another source has the pairs searched again, which finds B.
    applyAnimationMix(cache, target, twin, 0, 1, true, true, true);
    EXPECT_EQ(target.findChild("B")->localScale(), Vec3(3));

    scene().destroy(twin.findChild("B"));
    scene().finishDestruction();
    EXPECT_NO_THROW(applyAnimationMix(cache, target, twin, 0, 1, true, true, true));
}

}  // namespace
}  // namespace velzar
