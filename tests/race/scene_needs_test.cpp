// What the controllers tell the scene loader that they cannot do without.
#include "race_rig.hpp"

namespace velzar {
namespace {

using Needs = std::vector<std::string>;

class SceneNeeds : public RaceRig {
protected:
    // The flame is set for each test of this fixture, because a controller without one names it
    // among its needs and the lists could not start out empty.
    SceneNeeds() { game.exhaust.nitroParticleSystem = scene().create("Flame"); }
};

TEST_F(SceneNeeds, TheGameFindsItsRiderAndRoadWhereItsStartUpLooks) {
    EXPECT_EQ(game.missingFromScene(), Needs());
    game.playerActor = {};
    rider.area = {};
    EXPECT_EQ(game.missingFromScene(), Needs()) << "the rider on the controller's object, and the scene's road";

    // Switching the road's object off hides its area from the search. The rider is still found
    // beside the controller, so just the road is named.
    road.object().setActive(false);
    EXPECT_EQ(game.missingFromScene(),
              Needs({"needs a road: an area for the player's rider, or a VEdevodov3DArea in the scene"}));
    game.exhaust.nitroParticleSystem = {};
    // No rider stands on this object. The road is still switched off, yet the list leaves it out:
    // with no rider found, the rider is what gets named.
    EXPECT_EQ(make<VEdevodovGameController>("Elsewhere").missingFromScene(),
              Needs({"needs a playerActor, or a VEdevodovActor on its own object, to race",
                     "needs a cameraRenderer: nothing else shows the race",
                     "needs a nitroParticleSystem: a backfire lights it"}));

    EXPECT_EQ(chaseCamera.missingFromScene(), Needs());
    chaseCamera.actor = {};
    EXPECT_EQ(chaseCamera.missingFromScene(),
              Needs({"needs an actor: it follows that rider, and lays the road out around it"}));
    // The road's object is still switched off here, so an assigned area counts even where the
    // search passes it over.
    chaseCamera.area = road;
    EXPECT_EQ(chaseCamera.missingFromScene(), Needs()) << "a camera that shows the road from a place of its own";

    EXPECT_EQ(enemies.missingFromScene(), Needs());
    enemies.player = {};
    EXPECT_EQ(enemies.missingFromScene(),
              Needs({"needs a player, or a VEdevodovGameController on its own object: every step reads it"}));
    EXPECT_EQ(game.object().addComponent<VEdevodovEnemyController>().missingFromScene(), Needs());
}

TEST_F(SceneNeeds, TheTitleScreensTextsMusicAndTracksOnlyWithTheIntros) {
    game.messages.notification = {};
    EXPECT_EQ(game.missingFromScene(), Needs());
    // The notification cleared above goes unreported until this line turns the title screen on.
    // Then six needs appear at once, compared in order.
    game.setup.debugModeDisableIntros = false;
    const std::string noCurtain =
        "needs a logoBackground for the title screen: it covers the screen behind the logo, and is hidden when it has "
        "faded";
    EXPECT_EQ(
        game.missingFromScene(),
        Needs({"needs a titleImage for the title screen",
               "needs a logoImage for the title screen: it is hidden when it has faded", noCurtain,
               "needs a notification for the title screen's prompt", "needs a musicSound for the title screen's music",
               "needs a track among its trackMenuEntries: every race is chosen in the title's tracks menu"}));
}

TEST_F(SceneNeeds, EveryTrackOfTheMenuHasARoadAndTheGameARoadToCopyItInto) {
    const auto entry = [&](std::string name, std::string commands) {
        auto& added = game.tracksMenu.trackMenuEntries.emplace_back(std::make_shared<TrackMenuEntry>());
        added->name = std::move(name);
        added->commands = std::move(commands);
        // The returned pointer shares the entry with the menu, so an area set through it is seen
        // by the check.
        return added;
    };
    game.tracksMenu.trackMenuEntries.emplace_back();  // An empty line of the menu.
    entry("Exit", "exit");
    entry("Graphics", "graphics");
    EXPECT_EQ(game.missingFromScene(), Needs()) << "commands need no road";

    entry("Palm Coast", "default")->area = road;
    // Empty commands count as a race, as "default" does, so a road is needed. The number in the
    // message counts from zero and includes the empty line: Exit is 1, Graphics 2, Palm Coast 3
    // and this entry 4.
    entry("Dust Devil Canyon", "");
    game.roadObject = {};
    EXPECT_EQ(game.missingFromScene(),
              Needs({"needs an area for trackMenuEntries.4, \"Dust Devil Canyon\": that is the road raced there",
                     "needs a roadObject: a chosen track's road is copied into it"}));
}

}  // namespace
}  // namespace velzar
