#include "mesh/pose_easing.hpp"

#include "engine/scene.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsAnim;

/// One child for each letter.
SceneObject& skeleton(std::string_view bones) {
    SceneObject& root = scene().create("root");
    for (const char bone : bones) scene().create({bone}, &root);
    return root;
}

TEST(PoseEasing, PairsBonesAcrossOneExtraChild) {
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

TEST(PoseEasing, EasesTheEnabledChannelsDownToTheGivenDepth) {
    SceneObject& target = skeleton("A");
    SceneObject& hand = scene().create("hand", target.findChild("A"));
    SceneObject& source = scene().clone(target);
    for (SceneObject* bone : {&source, source.findChild("A"), source.findDescendant("hand")}) {
        bone->setLocalPosition({10, 0, 0});
        bone->setLocalScale(Vec3(2));
    }

    GUtils::applyAnimationMix(target, source, 1, 0.1f, true, true, false, 1);
    EXPECT_TRUE(isNear(target.findChild("A")->localPosition(), {2.71828f, 0, 0}));
    EXPECT_EQ(target.findChild("A")->localScale(), Vec3(1));
    EXPECT_EQ(hand.localPosition(), Vec3());
    EXPECT_EQ(target.localPosition(), Vec3());
}

TEST(PoseEasing, CacheKeepsTheBonesThatDifferedUntilTheSourceChanges) {
    const LogCapture log;
    SceneObject& target = skeleton("AB");
    SceneObject& source = skeleton("AB");
    source.findChild("A")->setLocalEulerAngles({0, 90, 0});
    auto cache = applyAnimationMix(nullptr, target, source, 0, 0.1f, true, true, true);
    EXPECT_TRUE(isNear(target.findChild("A")->localRotation(), fromEuler(0, 90, 0)));
    EXPECT_TRUE(log.contains("found 1 animated bones from 2 total bones."));

    source.findChild("B")->setLocalPosition(axisUp);
    cache = applyAnimationMix(cache, target, source, 0, 0.1f, true, true, true);
    EXPECT_EQ(target.findChild("B")->localPosition(), Vec3());

    applyAnimationMix(cache, target, scene().clone(source), 0, 0.1f, true, true, true);
    EXPECT_EQ(target.findChild("B")->localPosition(), axisUp);
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace velzar
