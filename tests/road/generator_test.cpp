/*
 * Plays tracks whose slides have a generated mesh and checks its vertices, normals and bounds by
 * index. A mesh begins with two rows of road, followed by bands for the rails that the include
 * letter asks for. Neighbouring slides share an edge: the first row of one lies on the second row
 * of the slide before.
 */
#include "engine/renderers.hpp"
#include "road_fixture.hpp"

namespace velzar {
namespace {

class GuardRails : public RoadFixture {
protected:
    void playDesign(const std::string& design) {
        std::string text = "slides.main:" + design;
        for (const std::string name : {"i", "j", "k", "l"}) {
            const std::string key = "\ndefinition." + name;
            text += key + ".block:" + key + ".generator:test" + key + ".include:" + name;
        }
        // r and s name no generator themselves and get theirs through i and k: r is a gentle bend
        // with both rails, s a sharp one without.
        play(text +
             "\ndefinition.r.block:\ndefinition.r.include:i\ndefinition.r.rotation:-1,0.2,0"
             "\ndefinition.s.block:\ndefinition.s.include:k\ndefinition.s.rotation:0,10,0");
    }

    const Mesh& meshAt(int z) const { return *slideAt(z)->getComponent<MeshFilter>()->mesh; }
    Vec3 worldVertex(int z, int index) const { return slideAt(z)->transformPoint(meshAt(z).vertices.at(index)); }

    static constexpr int roadRow = 14;
    static constexpr int railRow = 8;
    static constexpr int firstRail = 2 * roadRow;
};

TEST_F(GuardRails, IncludeChoosesTheRails) {
    playDesign("ijlkkkkkkk");
    // Two rows of 14 make 28 vertices and 13 quads, or 78 indices; a band adds 16 and 42. Both
    // rails take six bands, 28 + 96 = 124, a single rail three, 76, and k has none.
    const std::pair<std::size_t, std::size_t> sizes[] = {{124, 330}, {76, 204}, {76, 204}, {28, 78}};
    for (int z = 0; z < 4; ++z) {
        EXPECT_EQ(std::pair(meshAt(z).vertices.size(), meshAt(z).submeshes.at(0).indices.size()), sizes[z]) << z;
    }
    EXPECT_FLOAT_EQ(worldVertex(1, firstRail).x, -5.15f);
    EXPECT_FLOAT_EQ(worldVertex(2, firstRail).x, 5.15f);
    EXPECT_TRUE(isNear(meshAt(-2).uvs.at(roadRow), {0.9994062f, -0.125f + 0.041625f}));
}

TEST_F(GuardRails, RoadFacesUpAndRailsFaceBothWays) {
    playDesign("iiiiiiiiii");
    const std::vector<Vec3>& normals = meshAt(1).normals;
    EXPECT_GT(normals.at(7).y, 0.9f);
    // Left and right: the rails face the road, their backs face away, and the posts are seen from the road too.
    const float facing[] = {1, -1, -1, 1};
    // The product is positive when a band faces the expected way. Bands 4 and 5, the posts, are
    // compared below as mirror images.
    for (int band = 0; band < 4; ++band) EXPECT_GT(normals.at(firstRail + band * 2 * railRow + 1).x * facing[band], 0);
    EXPECT_TRUE(
        isNear(normals.at(firstRail + 8 * railRow + 3) * Vec3(-1, 1, 1), normals.at(firstRail + 10 * railRow + 3)));
}

TEST_F(GuardRails, EverySlideStartsWhereTheOneBeforeEnded) {
    playDesign("irrrrsiiii");
    for (int k = 0; k < roadRow; ++k) EXPECT_TRUE(isNear(worldVertex(5, k), worldVertex(4, roadRow + k))) << k;
    for (int k = 0; k < railRow; ++k) {
        EXPECT_TRUE(isNear(worldVertex(3, firstRail + k), worldVertex(2, firstRail + railRow + k))) << k;
    }
    // On the inside of the sharp bend the verge collapses instead of folding back.
    EXPECT_EQ(meshAt(5).vertices[2 * roadRow - 1], meshAt(5).vertices[roadRow - 1]);
}

TEST_F(GuardRails, NoSlideIsStretchedAfterBackwardStepsOrOnLaterLaps) {
    playDesign("kjilkkiijk");
    // The ride goes forwards, back, forwards again and then below zero. A slide joined to one that
    // is not its neighbour would be longer than the one unit from -0.75 to 0.25.
    for (const int stop : {25, 12, 18, -14}) {
        rideTo(stop);
        for (int z = stop - 2; z <= stop + 5; ++z) {
            EXPECT_NEAR(meshAt(z).bounds.min.z, -0.75f, 1e-3f) << z;
            EXPECT_NEAR(meshAt(z).bounds.max.z, 0.25f, 1e-3f) << z;
        }
    }
}

}  // namespace
}  // namespace velzar
