/*
 * Checks how transforms of scene nodes are blended by weight or by distance. Nodes lie along the x
 * axis, so each expected position can be worked out by hand. For a whole list, mikxprepare brings
 * near nodes forward and fills sumk and a first mix; while it returns true, mikxsum can turn that
 * sum into the blend.
 */
#include "core/mixing.hpp"

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtils;
using Nodes = std::vector<Handle<Mikxable>>;

Mikxable& nodeAt(float x, int grouping = 0) {
    auto& node = scene().create("Node").addComponent<Mikxable>();
    node.object().setPosition({x, 0, 0});
    node.kgrouping = grouping;
    return node;
}

TEST(Mixing, WeightsAreScaledToOneAndRotationsAreNotNormalised) {
    const Mikxable& a = nodeAt(0);
    const Mikxable& b = nodeAt(12);
    const Mikxable& c = nodeAt(24);
    b.object().setRotation(quatXYZW(0, 1, 0, 0));
    b.object().setLocalScale(Vec3(5));

    // Weights 3 and 1 become 0.75 and 0.25, so x is 12 * 0.25 = 3 and the scale 0.75 + 5 * 0.25 =
    // 2. The rotation is the plain weighted sum, with a length below 1.
    const Mix mix = mix2k(a, b, 3, 1);
    EXPECT_EQ(mix.position.x, 3);
    EXPECT_EQ(mix.rotation, quatXYZW(0, 0.25f, 0, 0.75f));
    EXPECT_EQ(mix.scale, Vec3(2));
    // Weights that add up to zero are replaced by equal ones: 12 / 2 here, and 36 / 3 in the next
    // line.
    EXPECT_EQ(mix2k(a, b, 0, 0).position.x, 6);
    EXPECT_FLOAT_EQ(mix3k(a, b, c, 1, -1, 0).position.x, 12);
    EXPECT_FLOAT_EQ(mix2dist(a, b, 1, 3).position.x, 3);
    // Distances count inversely: 1, 2, 2 give weights 0.5, 0.25, 0.25, and 3 + 6 = 9.
    EXPECT_FLOAT_EQ(mix3dist(a, b, c, 1, 2, 2).position.x, 9);
    EXPECT_EQ(mix3dist(a, b, c, 1, 0, 0).position.x, 12);
}

// One pass compares neighbours and swaps them only if the later is nearer by more than the slack
// of 3: 10 and 8 stay, 12 and 8 change places. An empty slot moves back past each node it meets,
// but two in front still leave one at the start.
TEST(Mixing, SortingIsElasticAndGapsDriftToTheEnd) {
    const Mikxable& target = nodeAt(0);
    const Handle<Mikxable> at8 = nodeAt(8);
    const Handle<Mikxable> at10 = nodeAt(10);
    const Handle<Mikxable> at12 = nodeAt(12);
    const std::pair<Nodes, Nodes> cases[] = {
        {{at10, at8}, {at10, at8}},
        {{at12, at8}, {at8, at12}},
        {{nullptr, at12, at8}, {at12, at8, nullptr}},
        {{nullptr, nullptr, at8}, {nullptr, at8, nullptr}},
    };
    // The pair is copied, as the cases are const and the sort works in place.
    for (auto [nodes, sorted] : cases) {
        EXPECT_TRUE(mikxonlysort(target, nodes, static_cast<int>(nodes.size()), 3));
        EXPECT_EQ(nodes, sorted);
    }
    EXPECT_FALSE(mikxonlysort(target, {}, 4, 3));
}

TEST(Mixing, BlendsTheFirstMatchingNodesByAPowerOfTheirDistance) {
    Nodes nodes{nodeAt(2, 6), nodeAt(1, 2), nodeAt(3, 1), nodeAt(4, 2)};
    float sumk = 0;
    Mix mix;
    EXPECT_TRUE(mikxprepare(nodeAt(0), nodes, 4, 2, 2, 2, sumk, mix));
    // The nodes at 1 and 2 match and add 1/1 + 1/4. The one at 3 has another grouping, and the one
    // at 4 comes after the first two.
    EXPECT_EQ(sumk, 1.25f);
    EXPECT_EQ(mix.position.x, 1) << "the nearest has come to the front";
    EXPECT_TRUE(mikxsum(sumk, nodes, 4, 2, 2, 2, mix));
    // (1 * 1 + 2 * 0.25) / 1.25 = 1.2.
    EXPECT_FLOAT_EQ(mix.position.x, 1.2f);

    EXPECT_FALSE(mikxsum(notANumber, nodes, 4, 2, 2, 2, mix));
    EXPECT_EQ(mix.rotation, quatXYZW(0, 0, 0, 0));
}

TEST(Mixing, ANodeOnTheTargetIsTakenAlone) {
    Nodes nodes{nodeAt(9), nodeAt(5), nodeAt(6)};
    float sumk = 0;
    Mix mix;
    // False means that nothing is left to sum: the node at distance 0 holds the whole weight, and
    // the mix is already final.
    EXPECT_FALSE(mikxprepare(nodeAt(5), nodes, 3, 0, 2, 10, sumk, mix));
    EXPECT_EQ(sumk, 1);
    EXPECT_EQ(mix.position.x, 5);
    EXPECT_EQ(nodes[2]->k, 0);
}

TEST(Mixing, AnEmptyFirstSlotGivesTheEmptyTransform) {
    // One pass moves the node only to the middle, so the first slot stays empty. The nines set
    // below show that old results are overwritten.
    Nodes nodes{nullptr, nullptr, nodeAt(2)};
    float sumk = 9;
    Mix mix{.scale = Vec3(9)};
    EXPECT_TRUE(mikxprepare(nodeAt(0), nodes, 3, 0, 2, 10, sumk, mix));
    EXPECT_EQ(mix.scale, Vec3(0));
    EXPECT_EQ(mix.rotation, Quat());
    EXPECT_EQ(sumk, 0);
}

}  // namespace
}  // namespace velzar
