// A rider on the road: the player, an enemy, the ghost or a piece of a crashed bike. Controllers write its road-space
// state, and it places itself in the world.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.hpp"
#include "race/controller.hpp"
#include "road/road_space.hpp"

namespace velzar {

class VEdevodov3DArea;

/// A place on the road, in the world.
struct RoadTransform {
    Vec3 position;
    Quat rotation;
    Vec3 eulerRotation;  ///< The road's turn there, in degrees for each slide.
};

/// Nothing without a road, or where it is not laid out.
std::optional<RoadTransform> roadTransformAt(const VEdevodov3DArea* road, Vec3 roadPosition);

class GActor : public Component {
public:
    void onFrame() override;

    VELZAR_FIELDS(GActor, (Component), (), ())
};

class VEdevodovActor : public GActor {
public:
    static constexpr float PI2 = 6.2831855f;
    /// Where a rider that is off the live road is parked, in the world.
    static constexpr Vec3 hidePosition = velzar::hidePosition;

    bool autoUpdate = true;       ///< Places itself in its frame step.
    bool autoLateUpdate = false;  ///< Places itself after all frame steps.
    Handle<VEdevodov3DArea> area;
    Handle<VEdevodovController> controller;

    Vec3 position;  ///< Road space.
    Vec3 rotation;  ///< Euler angles, relative to the road at `position`.
    Vec3 speed;     ///< Road units a second.
    Vec3 maxSpeed{1, 1, 1};
    bool isBehindPlayer = false;  ///< An enemy that has been overtaken, or that came from behind.

    Vec3 lastPosition{0, 0, largestFloat};  ///< At the last placement, like the next three.
    Vec3 lastRotation{0, 0, largestFloat};
    bool isVisible = false;  ///< The road was there.
    Vec3 areaEulerRotation;  ///< How the road bends under the rider: y is its yaw.

    /// The footprint, relative to `position`: x and width run across the road, y and height along it.
    Rect widthLengthSize{-0.75f, -1.9f, 1.5f, 3.8f};
    Rect transformedWidthLengthSize = widthLengthSize;
    bool sameWidthLengthSize = true;  ///< The transformed footprint is not in use.
    bool mustReplaceYaw = false;      ///< Footprints are turned by `replaceYaw`, whatever yaw is given.
    float replaceYaw = 0;
    bool mustReplaceRoll = false;
    float replaceRoll = 0;

    /// With five or more: 1 shows a crashed enemy, and 0, 2, 3 and 4 an upright one.
    std::vector<Handle<SceneObject>> actorPartsByIndex;
    bool isCrashed = false;  ///< Of an enemy, like the next two.
    float crashTime = 3;     ///< Transition time of the slowdown, in seconds.
    float crashYaw = 1;      ///< Spin, in degrees a second.

    bool nitro = false;
    bool previousNitro = false;  ///< `nitro` before the last `setNitro`.
    bool canNitro = false;
    float maxRpmsAtStart = 0;  ///< How far the engine revs above the speed.

    void onFrame() override;
    void onLateFrame() override;

    /// Places the rider at its own `position` and `rotation`, unless it already stands there.
    void update();
    /// Places it there, or hides it when that stretch of road is not laid out.
    void update(Vec3 roadPosition, Vec3 roadRotation);
    /// On the rider's own road.
    std::optional<RoadTransform> roadTransformAt(Vec3 roadPosition) const;
    void hide();
    static Vec3 getHidePosition() { return hidePosition; }

    Rect getWidthLengthSize() const { return sameWidthLengthSize ? widthLengthSize : transformedWidthLengthSize; }
    VEdevodovActor& resetWidthLengthSize();
    VEdevodovActor& setWidthLengthSize(Rect transformed);
    VEdevodovActor& setWidthLengthSize(Rect base, float yawangle);
    VEdevodovActor& setWidthLengthSize(Rect base, float yawangle, float rollangle);
    /// The footprint becomes the box around the turned one. A roll shifts it to the side of the lean.
    VEdevodovActor& transformWidthLengthSize(float yawangle);
    VEdevodovActor& transformWidthLengthSize(float yawangle, float rollangle);
    /// How far to the left that roll moves the footprint.
    float leanShift(float roll) const;
    /// The forward speed as a share of the maximum.
    float speedShare() const { return ratioOrZero(speed.z, maxSpeed.z); }

    VEdevodov3DArea* getArea() const;
    VEdevodovActor& setArea(VEdevodov3DArea* value);
    VEdevodovController* getController() const { return controller.get(); }
    VEdevodovActor& setController(VEdevodovController* value) { return set(controller, value); }
    bool getNitro() const { return nitro; }
    bool getPreviousNitro() const { return previousNitro; }
    VEdevodovActor& setNitro(bool value) { return set(previousNitro, nitro).set(nitro, value); }
    bool getCanNitro() const { return canNitro; }
    VEdevodovActor& setCanNitro(bool value) { return set(canNitro, value); }
    float getMaxRpmsAtStart() const { return maxRpmsAtStart; }
    VEdevodovActor& setMaxRpmsAtStart(float value) { return set(maxRpmsAtStart, value); }
    Vec3 getSpeed() const { return speed; }
    VEdevodovActor& setSpeed(Vec3 value) { return set(speed, value); }
    Vec3 getMaxSpeed() const { return maxSpeed; }
    VEdevodovActor& setMaxSpeed(Vec3 value) { return set(maxSpeed, value); }

private:
    template <class Field, class Value>
    VEdevodovActor& set(Field& field, Value value) {
        field = value;
        return *this;
    }

    VELZAR_FIELDS(VEdevodovActor, (GActor),
                  (autoUpdate, autoLateUpdate, area, controller, position, rotation, speed, maxSpeed, isBehindPlayer,
                   widthLengthSize, transformedWidthLengthSize, sameWidthLengthSize, mustReplaceYaw, replaceYaw,
                   mustReplaceRoll, replaceRoll, actorPartsByIndex, isCrashed, crashTime, crashYaw, nitro,
                   previousNitro, canNitro, maxRpmsAtStart),
                  (lastPosition, lastRotation, isVisible, areaEulerRotation))
};

class VEdevodovActiveActor final : public VEdevodovActor {
    VELZAR_FIELDS(VEdevodovActiveActor, (VEdevodovActor), (), ())
};

}  // namespace velzar
