// The controller of the enemy riders: it spawns them, moves them and collides them with the player.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "race/controller.hpp"
#include "race/enemy_records.hpp"

namespace velzar {

class Text;

/// How the difficulty level turns into traffic.
struct EnemyDifficulty {
    int easyLevels = 3;    ///< Each level below this allows one more enemy,
    int mediumLevels = 5;  ///< each below this two, and the rest three.
    int hardLevels = 9;
    int startupMaxEnemies = 3;  ///< At level 1.
    float spawnInterval = 2;    ///< Seconds between tries, at level 0.
    float spawnPowPerLevel = 1;
    float logicIntervalBase = 1;  ///< Seconds between thoughts of changing lanes, at level 0.
    float logicIntervalExponent = 1;
    float logicProbabilityBase = 0.1f;
    float logicProbabilityIncrement = 0.05f;

    // The level, and what follows from it.
    int level = 0;
    int maxSpawnedEnemies = 5;
    float spawnCycleInterval = 1;
    float evalLogicInterval = 1;
    float evalLogicProbability = 0.25f;

    VELZAR_FIELDS(EnemyDifficulty, (),
                  (easyLevels, mediumLevels, hardLevels, startupMaxEnemies, spawnInterval, spawnPowPerLevel,
                   logicIntervalBase, logicIntervalExponent, logicProbabilityBase, logicProbabilityIncrement, level,
                   maxSpawnedEnemies, spawnCycleInterval, evalLogicInterval, evalLogicProbability),
                  ())
};

struct EnemyContacts {
    float collisionProbe = 7;                     ///< Enemies nearer than this along the road are tested.
    float collisionForceMultiplier = 31.415928f;  ///< How hard a contact turns the player.
    float collisionTransference = 0.6f;           ///< The slower rider's share of the speeds, nose to tail.
    bool rotatePlayerOnCollision = false;
    bool extraRotationsPlayerOnCollision = false;  ///< BACK and HEAD contacts turn the player too.

    bool debugAABB = true;  ///< Show the boxes of the player and of the nearest enemy.
    Handle<SceneObject> debugPlayerAABB;
    Handle<SceneObject> debugPlayerAABBContainer;
    Handle<SceneObject> debugNearestAABB;
    Handle<SceneObject> debugNearestAABBContainer;

    VELZAR_FIELDS(EnemyContacts, (),
                  (collisionProbe, collisionForceMultiplier, collisionTransference, rotatePlayerOnCollision,
                   extraRotationsPlayerOnCollision, debugAABB, debugPlayerAABB, debugPlayerAABBContainer,
                   debugNearestAABB, debugNearestAABBContainer),
                  ())
};

/// What the enemies carry from frame to frame through one race.
struct EnemyRaceState {
    int nearestEnemy = -1;           ///< Index of the one nearest to the player along the road, at the last pass.
    float raceModeOfflineBoost = 1;  ///< A factor on all their speeds, which follows the player's rank.
    float lastRun = 0;               ///< Game time of the last try to spawn,
    float lastSpawnCycle = 0;        ///< of the last one with room for an enemy,
    float lastEnemyLog = 0;          ///< and of the last log of positions.

    /// What a restart puts back: the new race's enemies are not paced by the player's rank in the last one, the grid
    /// that replaces them has no nearest enemy until they move, and the tries to spawn and the log of positions begin
    /// with the race.
    void restart() { *this = {}; }

    VELZAR_FIELDS(EnemyRaceState, (), (), (nearestEnemy, raceModeOfflineBoost, lastRun, lastSpawnCycle, lastEnemyLog))
};

class VEdevodovEnemyController final : public VEdevodovController {
public:
    using EnemyProperties = velzar::EnemyProperties;
    using EnemySpawns = velzar::EnemySpawns;
    using CollisionType = velzar::CollisionType;

    struct Statics {
        Handle<VEdevodovEnemyController> instance;
        int uid = 0;  ///< Of the newest enemy.

        VELZAR_FIELDS(Statics, (), (), (instance, uid))
    };
    using StaticFields = StaticsOf<Statics>;

    /// Dealt out over the grid in race mode. Road units a second.
    static constexpr std::array<float, 5> raceStartSpeeds{25, 35, 45, 55, 65};

    Handle<VEdevodovGameController> player;                 ///< The one on the same object, when missing.
    std::vector<std::shared_ptr<EnemyProperties>> enemies;  ///< The prototypes, which take turns.
    std::vector<EnemySpawns> initialEnemies;                ///< The starting grid.
    Handle<SceneObject> enemyParent;                        ///< Of the clones. Its position is overwritten.
    Handle<SceneObject> labelContainer;
    Handle<Text> label1;  ///< The rank of the nearest enemy ahead, floating over it.
    Handle<Text> label2;  ///< The same for one further on.

    float spawnBehindPlayer = -5;   ///< Where an enemy that is faster than the player appears,
    float spawnBeyondPlayer = 15;   ///< and where the others do. Arcade enemies last only between the two.
    float spawnProbability = 0.2f;  ///< For each try, with no enemy alive.
    float spawnProbabilityEach = 3;
    float spawnProbabilityAfterSpawn = 0.5f;
    bool faster = false;

    EnemyDifficulty difficulty;
    EnemyContacts contacts;

    bool paused = false;
    std::vector<std::shared_ptr<EnemyProperties>> enemyInstances;  ///< The live enemies, the oldest first.
    int spawnedEnemies = 0;
    int totalSpawnedEnemies = 0;  ///< Tells whose turn it is. Counts over the program's run, as `Statics::uid` does.
    EnemyRaceState thisRace;

    // On the registered controller. Harmless without one.

    static VEdevodovEnemyController* getInstance();
    static void setLevel(int level);
    /// Puts back what the enemies carry through a race. The grid is laid anew with the pit lane.
    static void restart();
    static void initialSpawn();
    /// True without a controller.
    static bool getPaused();
    static void setPaused(bool value);
    /// The newest first; none without a controller.
    static std::vector<VEdevodovActor*> getEnemyActors();

    // enemy_controller.cpp

    void onCreate() override;
    std::vector<std::string> missingFromScene() const override;
    void onFrame() override;
    float getAngle(const SceneObject& /*instance*/) override { return 0; }
    void setAngle(const SceneObject& /*instance*/, float /*value*/, float /*deltaTime*/) override {}
    VEdevodovGameController* getGameController(const SceneObject& /*instance*/) override { return nullptr; }

    void setLevelImpl(int level);
    std::vector<VEdevodovActor*> getEnemyActorsImpl() const;
    /// The player's speed, and each enemy's place, distance and speed: for the debug overlay.
    std::string pickEnemyLog() const;
    static void appendProps(std::string& sb, int n, float playerz, const EnemyProperties& props);

    // enemy_spawning.cpp

    /// Replaces all live enemies by the starting grid.
    void initialSpawnImpl();
    void trySpawnCycle();
    void spawnCycle(float time);
    bool mustSpawnEnemy(float time);
    /// Null for a missing prototype or template, and near the start of the track unless forced.
    EnemyProperties* spawnEnemy(int enemy, bool force);
    static VEdevodovActor* allocEnemy(const VEdevodovActor* actor);
    void destroyEnemy(const EnemyProperties* props);
    void removeEnemyFromEverywhere(int i, const EnemyProperties& props);
    void removeFromChecks(int uid);

    // enemy_update.cpp

    void updateEnemies();
    static void updateLabel(const VEdevodovActor& actor, Text& label, const VEdevodovGameController& gameController);

    // enemy_lanes.cpp

    void applyLogic(EnemyProperties* props, const VEdevodovActor* playerRider, float deltaTime);
    /// A new lane, reached with that transition time, and a new speed.
    void applyNewTarget(EnemyProperties& props, float x, float time) const;
    /// Looks at one other enemy.
    void checkNeighbors(EnemyProperties& props) const;

    // enemy_collisions.cpp

    /// Parts the two riders if they overlap, and may crash them. Returns the enemy's new velocity.
    Vec3 tryCheckCollision(VEdevodovActor& playerRider, VEdevodovActor& enemy, Vec3 enemySpeed, float deltaTime,
                           bool nearest);
    /// The player's heading after a contact.
    float targetAngle(float angle, float width, float length, float speedDelta, float deltaTime,
                      CollisionType zone) const;
    static void performEnemyCrash(VEdevodovActor& enemy);
    static void undoEnemyCrash(VEdevodovActor& enemy);

    static constexpr bool groupsFields = true;

private:
    struct Pass;     // enemy_update.cpp
    struct Contact;  // enemy_collisions.cpp

    // enemy_controller.cpp
    void log(std::string_view message) const;
    /// For a line that a track can make come at every slide, or at every frame once its checkpoints have raised the
    /// level far enough: folded with the others that share `what`, the line without its changing numbers. The lines of
    /// the grid are not folded: a restart soon after another, or a grid of one kind, would lose the riders it places.
    void log(std::string_view message, std::string_view what) const;
    float playerZ() const;
    float playerSpeed() const;

    // enemy_spawning.cpp
    const VEdevodovActor* templateOf(int enemy) const;
    Vec3 rollSpeed(const EnemyProperties& prototype) const;
    void placeNearPlayer(int enemy, const EnemyProperties& record) const;

    // enemy_update.cpp
    void updateEnemy(Pass& pass, int index);
    float speedFactor(const Pass& pass, float z, int index) const;
    Vec3 moveEnemy(Pass& pass, EnemyProperties& record, int index) const;
    /// True when the enemy is out of range and can no longer be heard.
    bool updateEngineSound(const Pass& pass, const EnemyProperties& record, Vec3 velocity) const;
    void finishPass(const Pass& pass);
    void logPositions(const Pass& pass);
    static void showLabel(const Pass& pass, Handle<Text> label, Handle<VEdevodovActor> rider, int rank);

    // enemy_collisions.cpp
    float collideNoseToTail(const Contact& contact, float enemySpeed) const;
    void hitFromBehind(const Contact& contact, float closingSpeed, bool playerIsFaster) const;
    void crashBoth(VEdevodovActor& enemy) const;
    void turnPlayer(const Contact& contact, float speedDelta, float deltaTime) const;
    void showDebugBoxes(const VEdevodovActor& playerRider, const VEdevodovActor& enemy) const;
    void hideDebugBoxes() const;

    /// While a start or a restart lays the grid: its lines are each told, as only the player's action brings them.
    bool layingGrid = false;

    VELZAR_FIELDS(VEdevodovEnemyController, (VEdevodovController),
                  (player, enemies, initialEnemies, enemyParent, labelContainer, label1, label2, spawnBehindPlayer,
                   spawnBeyondPlayer, spawnProbability, spawnProbabilityEach, spawnProbabilityAfterSpawn, faster,
                   difficulty, contacts, paused),
                  (enemyInstances, spawnedEnemies, totalSpawnedEnemies, thisRace))
};

}  // namespace velzar
