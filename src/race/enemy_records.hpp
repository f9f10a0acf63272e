// What is known about an enemy rider, a place on the starting grid, and a contact with the player.
#pragma once

#include <memory>
#include <string>

#include "engine/fields.hpp"
#include "engine/handle.hpp"
#include "engine/maths.hpp"

namespace velzar {

class VEdevodovActor;

/// Where an enemy touches the player. FRONT and BACK are nose to tail; HEAD and TAIL are side by side, at the player's
/// front or rear half.
enum class CollisionType {
    NONE,
    TAIL_LEFT,
    BACK_LEFT,
    HEAD_LEFT,
    FRONT_LEFT,
    TAIL_RIGHT,
    BACK_RIGHT,
    HEAD_RIGHT,
    FRONT_RIGHT
};
BOOST_DESCRIBE_ENUM(CollisionType, NONE, TAIL_LEFT, BACK_LEFT, HEAD_LEFT, FRONT_LEFT, TAIL_RIGHT, BACK_RIGHT,
                    HEAD_RIGHT, FRONT_RIGHT)

/// A prototype set in the scene, or a live enemy made from one.
struct EnemyProperties {
    Handle<VEdevodovActor> actor;  ///< The inactive template, or its clone.
    Vec3 position{-0.5f, 0, 0};    ///< x is the left edge of the lanes that it uses, y its height.
    float positionXrand = 1;       ///< The width of those lanes.
    float positionXdurationMax = 10;
    Vec3 rotation;
    Vec3 speed{0, 0, 0.4f};  ///< The base velocity; of a live enemy, the one that it aims for.
    float speedZrand = 10;   ///< The most that chance adds to the forward speed, at level 0.
    float speedZrandPerLevel = 1;
    float eulerToRollMultiplier = 0;  ///< Degrees of lean for each degree of the road's yaw.
    float probability = 1;            ///< That a spawn goes ahead when it is this prototype's turn.
    float minX = 0;
    float maxX = 0;
    std::string label;

    // A prototype's own lanes, while a track overrides them.
    bool backup = false;
    Vec3 backupPosition;
    float backupXrand = 0;

    // Live enemies only.
    int uid = 0;  ///< From 1.
    std::shared_ptr<EnemyProperties> proto;
    float targetPositionX = 0;
    float targetPositionTimeX = 0;  ///< Transition time toward `targetPositionX`, in seconds.
    float logicTimeout = 0;         ///< Seconds until it next thinks of changing lanes.
    float reactionTime = 5;         ///< Transition time of its speed, in seconds.
    float soundVolume = 1;
    EnemyProperties* inFront = nullptr;  ///< The nearest known neighbours. Cleared when they are removed.
    EnemyProperties* inBack = nullptr;
    int scanning = -1;  ///< The list index that the search for neighbours looked at last.

    /// A record without a prototype is its own.
    const EnemyProperties& prototype() const { return proto ? *proto : *this; }

    /// Overrides the lanes, keeping the prototype's own for `restorePosition`.
    void setupPosition(Vec3 newPosition, float xrand);
    /// False when they were never overridden.
    bool restorePosition();

    int getUid() const { return uid; }
    EnemyProperties& setUid(int value) { return set(uid, value); }
    EnemyProperties* getProto() const { return proto.get(); }
    EnemyProperties& setProto(std::shared_ptr<EnemyProperties> value) { return set(proto, std::move(value)); }
    float getTargetPositionX() const { return targetPositionX; }
    EnemyProperties& setTargetPositionX(float value) { return set(targetPositionX, value); }
    float getLogicTimeout() const { return logicTimeout; }
    EnemyProperties& setLogicTimeout(float value) { return set(logicTimeout, value); }
    float getTargetPositionTimeX() const { return targetPositionTimeX; }
    EnemyProperties& setTargetPositionTimeX(float value) { return set(targetPositionTimeX, value); }
    EnemyProperties* getInFront() const { return inFront; }
    EnemyProperties& setInFront(EnemyProperties* value) { return set(inFront, value); }
    EnemyProperties* getInBack() const { return inBack; }
    EnemyProperties& setInBack(EnemyProperties* value) { return set(inBack, value); }
    int getScanning() const { return scanning; }
    EnemyProperties& setScanning(int value) { return set(scanning, value); }
    float getMinX() const { return minX; }
    EnemyProperties& setMinX(float value) { return set(minX, value); }
    float getMaxX() const { return maxX; }
    EnemyProperties& setMaxX(float value) { return set(maxX, value); }

private:
    template <class T>
    EnemyProperties& set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    VELZAR_FIELDS(EnemyProperties, (),
                  (actor, position, positionXrand, positionXdurationMax, rotation, speed, speedZrand,
                   speedZrandPerLevel, eulerToRollMultiplier, probability, minX, maxX, label),
                  (proto, backup, backupPosition, backupXrand, uid, targetPositionX, targetPositionTimeX, logicTimeout,
                   reactionTime, soundVolume, scanning))
};

/// A place on the starting grid.
struct EnemySpawns {
    int enemyIndex = -1;  ///< Of the prototype.
    Vec3 position;
    Vec3 initialVelocity;  ///< Arcade mode only.

    VELZAR_FIELDS(EnemySpawns, (), (enemyIndex, position, initialVelocity), ())
};

}  // namespace velzar
