/*
 * Checks the other riders from spawning to removal: how many come and where, how they rank, pace
 * themselves and dodge, and what a contact or a crash does to them. The fixture parks the player
 * and turns random spawning off, so the riders present are those that a test places, unless it
 * raises the probability itself. Most tests add a prototype, call start or step, spawn copies of
 * that prototype and then let frames pass or call one controller method directly. The prototype
 * has to come first, since spawnAt uses the one at index 0. Random draws are pinned wherever a
 * result depends on them.
 */
#include <set>

#include "race/enemy_pace.hpp"
#include "race/race_rig.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using enum CollisionType;

class Enemies : public RaceRig {
public:
    Enemies() {
        park();
        enemies.contacts.debugAABB = false;
        enemies.spawnProbability = 0;
    }

    /// With lanes from -4 to 4, and five parts.
    EnemyProperties& addPrototype(std::string name = "Rival", float speed = 40) {
        // The list holds shared pointers, so the returned reference stays valid when more
        // prototypes are added and the list moves its storage.
        EnemyProperties& prototype = *enemies.enemies.emplace_back(std::make_shared<EnemyProperties>());
        auto& model = make<VEdevodovActor>(std::move(name));
        // The model is a pattern for copies and must not itself appear in the race.
        model.object().setActive(false);
        for (int i = 0; i < 5; ++i) model.actorPartsByIndex.emplace_back(scene().create("Part", &model.object()));
        prototype.actor = model;
        // A lane is the start plus the spread times a draw from 0 to 1. With no spread in the
        // speeds below, each copy's speed can be foretold.
        prototype.position.x = -4;
        prototype.positionXrand = 8;
        prototype.speed.z = speed;
        prototype.speedZrand = prototype.speedZrandPerLevel = 0;
        return prototype;
    }

    EnemyProperties& spawnAt(float x, float z) {
        // The drawn lane and place are overwritten. The target lane must be set along with the
        // position, or the rider would steer away from x. It is marked as not behind even for a
        // negative z, so that the controller itself has to notice it falling back.
        EnemyProperties& record = *enemies.spawnEnemy(0, true);
        record.actor->position = {x, 0, z};
        record.actor->isBehindPlayer = false;
        record.targetPositionX = x;
        return record;
    }

    // Pins all later draws to one value.
    static void drawAlways(float value) {
        replaceRandom([value] { return value; });
    }
};

TEST_F(Enemies, LevelSetsTheTraffic) {
    // The spawn interval is 2 / (level + 1) and the logic interval half of that; the chance is 0.1
    // + 0.05 * level. For level 4 that makes 0.4, 0.2 and 0.3. The limit grows unevenly and is
    // listed as it is.
    const struct {
        int level, most;
        float interval, logicInterval, logicChance;
    } cases[] = {
        {0, 2, 2, 1, 0.1f}, {1, 3, 1, 0.5f, 0.15f}, {4, 7, 0.4f, 0.2f, 0.3f}, {6, 12, 2.0f / 7, 1.0f / 7, 0.4f}};
    for (const auto& c : cases) {
        enemies.setLevelImpl(c.level);
        EXPECT_EQ(enemies.difficulty.maxSpawnedEnemies, c.most);
        EXPECT_FLOAT_EQ(enemies.difficulty.spawnCycleInterval, c.interval);
        EXPECT_FLOAT_EQ(enemies.difficulty.evalLogicInterval, c.logicInterval);
        EXPECT_FLOAT_EQ(enemies.difficulty.evalLogicProbability, c.logicChance);
    }
}

TEST_F(Enemies, SecondControllerStaysUnregistered) {
    make<VEdevodovEnemyController>("Second");
    start();
    // The one registered first stays, and the refusal is logged once.
    EXPECT_EQ(VEdevodovEnemyController::getInstance(), &enemies);
    EXPECT_EQ(log.count("Only one enabled"), 1);
}

TEST_F(Enemies, PrototypesTakeTurnsPastABrokenOneUpToTheLimit) {
    addPrototype("Fast", 40);
    // An entry without an actor sits between the two good ones and has to be skipped without
    // ending the turn.
    enemies.enemies.push_back(std::make_shared<EnemyProperties>());
    addPrototype("Slow", 20);
    enemies.spawnProbability = 1;
    start();
    drawAlways(0.75f);
    enemies.spawnCycle(1);
    EXPECT_EQ(enemies.totalSpawnedEnemies, 0) << "too near the start";

    rider.position.z = 200;
    game.drive.verticalFiltered = 20;
    // Five cycles at certain probability still leave three riders, so the limit holds.
    for (int i = 0; i < 5; ++i) enemies.spawnCycle(1);
    const auto riders = VEdevodovEnemyController::getEnemyActors();
    ASSERT_EQ(riders.size(), 3);
    EXPECT_EQ(riders[0]->object().name, "[3] Fast");
    EXPECT_EQ(riders[1]->object().name, "[2] Slow");
    // The draw of 0.75 gives the lane -4 + 8 * 0.75 = 2. Fast, at 40 against the player's 20,
    // starts 5 behind; Slow, at 20, gains nothing on the player and starts 15 ahead.
    EXPECT_TRUE(isNear(riders[0]->position, {2, 0, 195}));
    EXPECT_TRUE(isNear(riders[1]->position, {2, 0, 215}));
    EXPECT_TRUE(riders[0]->isBehindPlayer && !riders[1]->isBehindPlayer);

    enemies.updateEnemies();
    EXPECT_FLOAT_EQ(riders[1]->position.x, 2) << "it keeps the lane that it was given";
}

TEST_F(Enemies, RaceGridReplacesTheFieldAndDealsOutTheStartSpeeds) {
    addPrototype();
    game.race.gameModeArcade = false;
    enemies.initialEnemies.assign(6, {.enemyIndex = 0, .position = {1, 0, 8}, .initialVelocity = {}});
    // A default entry names no rider to place, so seven entries make six riders.
    enemies.initialEnemies.emplace_back();
    start();
    const Handle<VEdevodovActor> old = spawnAt(0, 50).actor;
    VEdevodovEnemyController::initialSpawn();
    // Paused, the riders must stay on their grid places for the half second that follows, yet be
    // visible.
    VEdevodovEnemyController::setPaused(true);
    run(0.5f);

    // The handle turns empty once its actor is destroyed, which shows that the grid replaced the
    // earlier field.
    EXPECT_FALSE(old);
    EXPECT_EQ(enemies.spawnedEnemies, 6);
    std::set<float> speeds;
    for (const auto& record : enemies.enemyInstances) {
        speeds.insert(record->speed.z);
        EXPECT_TRUE(isNear(record->actor->position, {1, 0, 8}));
        EXPECT_TRUE(record->actor->isVisible);
    }
    // Six riders share five start speeds, so one speed is dealt out twice.
    EXPECT_EQ(speeds, (std::set<float>{25, 35, 45, 55, 65}));
}

TEST_F(Enemies, EveryRestartTellsEachRiderItRemovesAndPlacesAndItsLevel) {
    addPrototype();
    enemies.initialEnemies.assign(3, {.enemyIndex = 0, .position = {1, 0, 8}, .initialVelocity = {}});
    start();
    // Drops what start has logged, so that the counts cover the two restarts alone.
    log.clear();
    // Two restarts in one moment, as the way back to the title and the next race can be, each with a grid of one kind.
    for (int restart = 0; restart < 2; ++restart) {
        VEdevodovEnemyController::setLevel(1);
        VEdevodovEnemyController::initialSpawn();
    }
    // Each restart sets the level once and places three riders, which makes 2 and 6. The second
    // removes the three of the first, hence 3. Equal lines must be written out each time and not
    // folded into a repeat count.
    const struct {
        std::string_view line;
        int count;
    } cases[] = {{"setLevelImpl: Set difficulty Level 1,", 2},
                 {"destroyEnemy: will destroy enemy #", 3},
                 {"spawnEnemy: spawn enemy #0 ", 6},
                 {"(Repeated ", 0}};
    for (const auto& c : cases) EXPECT_EQ(log.count(c.line), c.count) << c.line;
}

TEST_F(Enemies, TrackOverrideOfTheLanesCanBeUndone) {
    EnemyProperties& prototype = addPrototype();
    // With no override in place there is nothing to restore, and the call says so.
    EXPECT_FALSE(prototype.restorePosition());
    prototype.setupPosition({1, 0, 0}, 1);
    // A second override must not replace the saved lanes by those of the first: the restore leads
    // to -4 and 8, not to 1 and 1.
    prototype.setupPosition({2, 0, 0}, 2);
    EXPECT_TRUE(prototype.restorePosition());
    EXPECT_EQ(prototype.position.x, -4);
    EXPECT_EQ(prototype.positionXrand, 8);
}

TEST_F(Enemies, ArcadeDropsThoseOutOfRangeAndKeepsTrackOfTheRest) {
    addPrototype("Rival", 0);
    start();
    spawnAt(3, -10);
    EnemyProperties& kept = spawnAt(3, 12);
    spawnAt(3, 40);
    // Points at a record that is about to be dropped. The step has to clear the link, or it would
    // dangle.
    kept.inBack = enemies.enemyInstances[0].get();
    step();

    // Those 10 behind and 40 ahead are gone, the one 12 ahead stays. It moved from index 1 to 0,
    // and the index of the nearest has to follow.
    ASSERT_EQ(enemies.enemyInstances.size(), 1);
    EXPECT_EQ(enemies.spawnedEnemies, 1);
    EXPECT_EQ(enemies.thisRace.nearestEnemy, 0);
    EXPECT_EQ(kept.inBack, nullptr);
    EXPECT_EQ(kept.inFront, nullptr);
}

TEST_F(Enemies, EngineIsHeardOnlyAheadAndFadesBeforeTheRemoval) {
    // The sound source goes on the prototype's actor, and each spawned copy brings its own.
    addPrototype("Rival", 0).actor->object().addComponent<AudioSource>();
    start();
    const Handle<VEdevodovActor> rival = spawnAt(3, 10).actor;
    run(1);
    EXPECT_NEAR(rival->object().getComponent<AudioSource>()->volume, 0.33f, 0.01f);

    // Out of range, it is still there after two frames, as the engine has to fade out first, and
    // gone half a second later.
    rival->position.z = -30;
    step(2);
    EXPECT_TRUE(rival);
    run(0.5f);
    EXPECT_FALSE(rival);
}

TEST_F(Enemies, RaceRanksThePlayerAndLabelsThoseAhead) {
    addPrototype("Rival", 0);
    // Outside arcade mode a rider 300 behind is not dropped and still counts in the ranking.
    game.race.gameModeArcade = false;
    enemies.label1 = make<Text>("Label1");
    enemies.label2 = make<Text>("Label2");
    start();
    const EnemyProperties& middle = spawnAt(3, 8);
    const EnemyProperties& leader = spawnAt(3, 14);
    const EnemyProperties& last = spawnAt(3, -300);
    step(10);

    // Two of the three are ahead, so the player is third of four. The rider at -300 was spawned as
    // not behind, so falling back is reported, once in ten frames.
    EXPECT_EQ(game.race.gameModeRank, 3);
    EXPECT_EQ(game.race.gameModeRankLast, 4);
    EXPECT_EQ(log.count("onEnemyBehind"), 1);
    // The first label belongs to the nearer of those ahead, who is second, and the next one to the
    // leader.
    EXPECT_EQ(enemies.label1->text, "2/4");
    EXPECT_EQ(enemies.label2->text, "1/4");
    EXPECT_GT(enemies.label1->rect().anchorMin.x, 0.5f);
    EXPECT_EQ(middle.inFront, &leader);
    // The links join riders only: the player lies between these two and is left out.
    EXPECT_EQ(middle.inBack, &last);
    EXPECT_EQ(enemies.pickEnemyLog(), "(player 0) 1º +14(0) 2º +8(0) 3º -300(0) ");

    game.race.finished = true;
    step();
    EXPECT_FALSE(enemies.label1->object().activeSelf());
}

TEST(EnemyPace, RubberBandFollowsDistanceAndRank) {
    // An odd value, so that a result equal to it shows that the base went through unchanged.
    constexpr float base = 1.234f;
    // A positive distance is a rider ahead, who is slowed; a negative one is a rider behind, who
    // is sped up, here to 1.35 * 1.1 = 1.485. With the flag off, 100 behind still changes nothing
    // and only larger gaps do.
    EXPECT_FLOAT_EQ(catchUpFactor(100, true, base), 0.85f);
    EXPECT_FLOAT_EQ(catchUpFactor(15, true, base), base);
    EXPECT_FLOAT_EQ(catchUpFactor(-100, true, base), 1.35f * 1.1f);
    EXPECT_FLOAT_EQ(catchUpFactor(-100, false, base), base);
    EXPECT_FLOAT_EQ(catchUpFactor(-1000, false, base), 3.25f * 0.97f);
    EXPECT_FLOAT_EQ(catchUpFactor(-7000, false, base), 16.25f);

    EXPECT_EQ(boostGoal(0, 3, 300), 1.5f);
    EXPECT_EQ(boostGoal(0, 3, 200), 1.4f);
    EXPECT_EQ(boostGoal(1, 2, 0), 1.2f);
    EXPECT_EQ(boostGoal(1, 1, 0), 0.8f);
    EXPECT_EQ(boostGoal(2, 4, 0), 0.9f);
    EXPECT_EQ(boostGoal(2, 5, 0), 1.0f);
}

TEST_F(Enemies, OneComingFromBehindDodgesToWhereThereIsRoom) {
    addPrototype();
    start();
    // The target is 1 to the side of the player, on the side where the rider already is. Near the
    // edge there is no room: -3.5 - 1 = -4.5 lies outside the lanes from -4 to 4, so it goes to
    // -3.5 + 1 = -2.5.
    const struct {
        float playerX, enemyX, target;
    } cases[] = {{0, 0.2f, 1}, {0, -0.2f, -1}, {-3.5f, -3.8f, -2.5f}, {3.5f, 3.8f, 2.5f}};
    for (const auto& c : cases) {
        rider.position.x = c.playerX;
        EnemyProperties& record = spawnAt(c.enemyX, -4);
        enemies.applyLogic(&record, &rider, frameTime);
        EXPECT_FLOAT_EQ(record.targetPositionX, c.target);
    }
}

TEST_F(Enemies, ContactPartsTheRidersAndCrashesThemByZone) {
    addPrototype();
    step(2);
    drawAlways(0.5f);
    // Both footprints are 1.5 by 3.8.
    const struct {
        Vec3 enemy;
        // For contacts from front or back, the mean of 60 and 50 is 55. The one behind is drawn to
        // 0.8 * 55 = 44, the one ahead to 1.2 * 55 = 66. The player takes the new speed fully. A
        // struck enemy goes 0.4 of the way, 50 + 0.4 * 16 = 56.4, a striking one 0.6, 60 - 0.6 *
        // 16 = 50.4.
        float ownSpeed, enemySpeed;
        CollisionType zone;
        Vec3 push;
        float ownAfter, enemyAfter;
        bool playerCrashes, enemyCrashes;
    } cases[] = {
        {{1.5f, 0, 0}, 50, 50, NONE, {}, 50, 50, false, false},
        {{1.2f, 0, 0}, 50, 50, HEAD_RIGHT, {0.15f, 0, 0}, 50, 50, true, true},
        {{1.4f, 0, -1}, 50, 50, TAIL_RIGHT, {0.05f, 0, 0}, 50, 50, false, false},
        {{-1.2f, 0, 0}, 50, 50, HEAD_LEFT, {-0.15f, 0, 0}, 50, 50, false, false},
        {{0, 0, 3.4f}, 60, 50, FRONT_RIGHT, {0, 0, 0.2f}, 44, 56.4f, false, false},
        {{-0.1f, 0, 3.4f}, 80, 50, FRONT_LEFT, {0, 0, 0.2f}, 52, 61.2f, true, true},
        {{0.1f, 0, -3.4f}, 50, 60, BACK_RIGHT, {0, 0, -0.2f}, 66, 50.4f, false, false},
        {{-0.1f, 0, -3.4f}, 50, 60, BACK_LEFT, {0, 0, -0.2f}, 66, 50.4f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.zone));
        VEdevodovActor& enemy = *spawnAt(c.enemy.x, c.enemy.z).actor;
        // Ends the crash that an earlier row may have caused, so that the flag checked below
        // belongs to this row.
        game.animateCrashEnd(0);
        game.drive.verticalFiltered = c.ownSpeed;
        rider.position = {};
        rider.setSpeed({0, 0, c.ownSpeed}).setWidthLengthSize(enemy.widthLengthSize, 0);

        // The enemy's new speed is the return value, while the player's is written to the rider.
        const Vec3 speed = enemies.tryCheckCollision(rider, enemy, {0, 0, c.enemySpeed}, frameTime, false);
        EXPECT_EQ(controllerStatics().collisionStatus, c.zone);
        EXPECT_TRUE(isNear(enemy.position, c.enemy + c.push));
        EXPECT_TRUE(isNear(rider.position, -c.push));
        EXPECT_NEAR(rider.speed.z, c.ownAfter, 1e-3f);
        EXPECT_NEAR(speed.z, c.enemyAfter, 1e-3f);
        EXPECT_EQ(game.crash.crashed, c.playerCrashes);
        EXPECT_EQ(enemy.isCrashed, c.enemyCrashes);
    }
}

TEST_F(Enemies, ContactTurnsThePlayerOnlyWhenAsked) {
    addPrototype();
    step(2);
    const auto turnFrom = [&](float x, float z) {
        // Both are reset, since the contact pushes the player and the turn would otherwise add up
        // from call to call.
        rider.position = {};
        game.motion.horizontalAngle = 0;
        enemies.tryCheckCollision(rider, *spawnAt(x, z).actor, {}, frameTime, false);
        return game.motion.horizontalAngle;
    };
    EXPECT_EQ(turnFrom(-0.9f, -1), 0);
    // The flags build on each other: the first turns the player for an enemy beside its tail, and
    // the second is needed as well for one beside its head, which turns it the other way.
    enemies.contacts.rotatePlayerOnCollision = true;
    EXPECT_LT(turnFrom(-0.9f, -1), 0);
    EXPECT_EQ(turnFrom(-0.9f, 1), 0);
    enemies.contacts.extraRotationsPlayerOnCollision = true;
    EXPECT_GT(turnFrom(-0.9f, 1), 0);
}

TEST_F(Enemies, CrashedOneSlidesToAStopAndGetsUpAgain) {
    addPrototype();
    // Arcade mode would remove a rider that slides out of range and leave the reference below
    // dangling.
    game.race.gameModeArcade = false;
    start();
    VEdevodovActor& enemy = *spawnAt(3, 10).actor;
    VEdevodovEnemyController::performEnemyCrash(enemy);
    run(1);
    // Part 1 is shown while the rider is down and part 4 while it rides, so the two swap at the
    // crash and swap back afterwards.
    EXPECT_TRUE(enemy.actorPartsByIndex[1]->activeSelf());
    EXPECT_FALSE(enemy.actorPartsByIndex[4]->activeSelf());
    EXPECT_NEAR(enemy.rotation.y, enemy.crashYaw, 0.01f);

    // The checks that follow hold only for a rider that is up again, so the test stops here if
    // that takes more than 8 s.
    ASSERT_TRUE(runUntil([&] { return !enemy.isCrashed; }, 8));
    EXPECT_FALSE(enemy.actorPartsByIndex[1]->activeSelf());
    EXPECT_TRUE(enemy.actorPartsByIndex[4]->activeSelf());
    EXPECT_EQ(enemy.rotation.y, 0);
}

}  // namespace
}  // namespace velzar
