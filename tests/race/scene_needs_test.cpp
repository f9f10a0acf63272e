// What the controllers tell the scene loader that they cannot do without.
#include "race_rig.hpp"

namespace velzar {
namespace {

using Needs = std::vector<std::string>;

class SceneNeeds : public RaceRig {
protected:
    SceneNeeds() { game.exhaust.nitroParticleSystem = scene().create("Flame"); }
};

TEST_F(SceneNeeds, TheGameFindsItsRiderAndRoadWhereItsStartUpLooks) {
    EXPECT_EQ(game.missingFromScene(), Needs());
    game.playerActor = {};
    rider.area = {};
    EXPECT_EQ(game.missingFromScene(), Needs()) << "the rider on the controller's object, and the scene's road";

    road.object().setActive(false);
    EXPECT_EQ(game.missingFromScene(),
              Needs({"needs a road: an area for the player's rider, or a VEdevodov3DArea in the scene"}));
    game.exhaust.nitroParticleSystem = {};
    EXPECT_EQ(make<VEdevodovGameController>("Elsewhere").missingFromScene(),
              Needs({"needs a playerActor, or a VEdevodovActor on its own object, to race",
                     "needs a cameraRenderer: nothing else shows the race",
                     "needs a nitroParticleSystem: a backfire lights it"}));

    EXPECT_EQ(enemies.missingFromScene(), Needs());
    enemies.player = {};
    EXPECT_EQ(enemies.missingFromScene(),
              Needs({"needs a player, or a VEdevodovGameController on its own object: every step reads it"}));
    EXPECT_EQ(game.object().addComponent<VEdevodovEnemyController>().missingFromScene(), Needs());
}

TEST_F(SceneNeeds, TheTitleScreensTextsAndMusicOnlyWithTheIntros) {
    game.messages.notification = {};
    EXPECT_EQ(game.missingFromScene(), Needs());
    game.setup.debugModeDisableIntros = false;
    EXPECT_EQ(game.missingFromScene(),
              Needs({"needs a titleImage for the title screen", "needs a notification for the title screen's prompt",
                     "needs a musicSound for the title screen's music"}));
}

}  // namespace
}  // namespace velzar
