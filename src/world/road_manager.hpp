// The road prototype: a loop of template parts, one for each character of a design, with a camera and a car on it.
// It has nothing to do with the game's own road.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene_object.hpp"

namespace velzar {

class Camera;
class Text;

/// Only a window of parts round the road position is alive. A part is one unit long along its z before scale, with its
/// origin at its centre. Speeds and filters count in frames, not in seconds.
///
/// The axes "Vertical" and "Horizontal" drive, M switches `curvesMode` over and Escape quits.
class RoadManager : public Component {
public:
    /// What one character of the design means. The definitions are read when the road starts afresh.
    struct Attributes {
        char16_t letter = u'0';
        Vec3 look;  ///< Bends the forward direction from one part to the next: x turns and y pitches.
        Vec3 up;    ///< Bends the up direction, for `deltaRotation` alone.
        Handle<SceneObject> prefab;
        Handle<SceneObject> prefabOdd;  ///< These two take the place of `prefab` at odd and at even indices.
        Handle<SceneObject> prefabEven;

        VELZAR_FIELDS(Attributes, (), (letter, look, up, prefab, prefabOdd, prefabEven), ())
    };

    struct Statics {
        int MAX_ITERATIONS = 50;  ///< The window moves by fewer parts than this in one frame.

        VELZAR_FIELDS(Statics, (), (MAX_ITERATIONS), ())
    };
    using StaticFields = StaticsOf<Statics>;

    // Requests, served once while the game is not playing

    bool placeAllRoadInEditMode = false;
    bool removeAllRoadInEditMode = false;

    // The road

    float xposition = 0;              ///< Sideways offset of the camera and the car.
    float zposition = 0;              ///< Along the road, in parts.
    float zpositionTestAutoAnim = 0;  ///< Added to `zposition` in every frame.
    int visibility = 150;             ///< Parts in the window.
    int visibilityDelta = -5;         ///< Where the window starts, from the current part.
    /// For characters without a definition: entry n is the digit n at even indices, and entry n + 10 at odd ones.
    std::vector<Handle<SceneObject>> roadParts;
    std::vector<Attributes> roadPartsAttributes;
    std::u16string roadDesign;  ///< A change of its length starts the road afresh.
    bool curvesMode = true;     ///< Parts bend by looking along their look delta, not by angles in proportion to it.

    // Driving

    float verticalInputSpeed = 0.25f;  ///< Parts a frame at full throttle.
    float verticalFilter = 0.01f;
    float horizontalInputSpeed = 0.25f;
    float horizontalFilter = 0.1f;
    float horizontalSlipMultiplier = 3;  ///< Drift for each unit of the bend ahead, going forward.
    float horizontalRevSlipMultiplier = -2;

    // The camera

    Handle<Camera> controlledCamera;
    Vec3 controlledCameraRelativePosition{0, 1, -0.5f};       ///< Without throttle.
    Vec3 controlledCameraRelativePositionSpeed{0, 1, -0.5f};  ///< At full throttle.
    float controlledCameraPositionFilter = 1;
    float controlledCameraRotationFilter = 0.3f;
    Vec3 horizontalCameraRotationAxis = axisForward;
    float horizontalCameraRotationMultiplier = -45;  ///< Degrees of lean for each unit of advance x steer.
    float horizontalCameraRotationFilter = 0.05f;
    float fovCameraZero = 60;
    float fovCameraSpeed = 90;

    // The car

    Handle<SceneObject> car;
    Vec3 horizontalRotationAxis = axisUp;
    float horizontalRotationMultiplier = 50;  ///< Degrees of turn for each unit of steer.
    Vec3 horizontalInputRotationAxis = axisForward;
    float horizontalInputRotationMultiplier = 100;          ///< Degrees of lean for each unit of advance x steer.
    float horizontalDisplacementFilter = 1;                 ///< How fast it takes the road's rotation.
    float horizontalDisplacementRotationMultiplier = 0.2f;  ///< How much the drift turns it.
    float horizontalDisplacementRotationFilter = 0.3f;

    // The status line

    float fps = 0;
    Handle<Text> logger;

    void onCreate() override;
    void onFrame() override;

    /// Digits read without any check.
    static int IntParseFast(std::string_view value);
    static int IntParseFast(char16_t value);

    /// Wrapped into [0, len). 0 for a `len` of 0, and for a position that is not finite.
    static int Clampi(int position, int len);
    static int Clampi(float position, int len);
    static float Clampf(float position, float len);
    static float Clampf(float position, int len);

    int roadLen() const { return static_cast<int>(roadDesign.size()); }
    /// Null for a part that is not alive. The index wraps.
    SceneObject* livePart(int i) const;

    // From the part at index `from` to its neighbour at `to`, whose character is `design`. For any other pair of
    // indices there is no rotation and no offset.

    Vec3 deltaLook(char16_t design) const;
    Vec3 deltaUp(char16_t design) const;
    /// By the look and up deltas. Placing does not use it.
    Quat deltaRotation(int from, int to, char16_t design) const;
    /// By the look delta alone, as `curvesMode` says.
    Quat deltaRotation2(int from, int to, char16_t design) const;
    static Vec3 deltaPosition(const SceneObject& reference, int from, const SceneObject& part, int to);

private:
    /// One frame's controls.
    struct Drive {
        float throttle;  ///< The raw axis.
        float advance;   ///< Parts.
        float steer;
    };

    // road_manager.cpp

    void serveEditRequests();
    void manage();
    void layOut();
    Drive readControls();
    void moveTarget();
    void moveCamera(Camera& camera, const Drive& drive);
    void placeCar(SceneObject& body);
    void turnCar(SceneObject& body, const Drive& drive);
    void showStatus();

    // road_manager_parts.cpp

    void init();
    int manageParts(bool placeAll);
    void moveWindow(int current, bool placeAll);
    bool isInWindow(int i, int current) const;
    void placeOutward(std::vector<SceneObject*>& unplaced);
    SceneObject& placePart(int to, int len, SceneObject& part, char16_t design);
    const Attributes* definitionOf(char16_t design) const;
    static SceneObject* getPrefabFor(const Attributes& attributes, int i);
    SceneObject* getPrefabFor(int type, int i) const;
    SceneObject* allocPart(char16_t design, int i) const;
    static SceneObject* allocPart(const SceneObject* prefab);
    static bool disposePart(SceneObject* part);
    std::string partPrefix() const;
    void nameChildren(SceneObject& part, int i) const;
    bool isChildren(const SceneObject& child) const;
    void destroyChildren();

    float old_zposition = notANumber;   ///< Up to where the parts have been laid out.
    float old_zposition2 = notANumber;  ///< Where the last frame began.
    std::vector<Handle<SceneObject>> live_roadParts;
    std::map<char16_t, Attributes> roadPartsAttributeMap;
    std::u16string old_roadDesign;
    Handle<SceneObject> controlledCameraTransformUnFiltered;  ///< On the road at `zposition`: what the camera follows.
    Vec3 controlledCameraTransformUnFilteredPositionDelta;
    Vec3 carPositionDelta;
    float verticalFiltered = 0;
    float horizontalFiltered = 0;
    float horizontalCameraRotationFiltered = 0;
    float horizontalDisplacementFiltered = 0;  ///< The drift.
    float horizontalDisplacementRotationFiltered = 0;

    VELZAR_FIELDS(RoadManager, (Component),
                  (placeAllRoadInEditMode, removeAllRoadInEditMode, xposition, zposition, zpositionTestAutoAnim,
                   visibility, visibilityDelta, roadParts, roadPartsAttributes, roadDesign, curvesMode,
                   verticalInputSpeed, verticalFilter, horizontalInputSpeed, horizontalFilter, horizontalSlipMultiplier,
                   horizontalRevSlipMultiplier, controlledCamera, controlledCameraRelativePosition,
                   controlledCameraRelativePositionSpeed, controlledCameraPositionFilter,
                   controlledCameraRotationFilter, horizontalCameraRotationAxis, horizontalCameraRotationMultiplier,
                   horizontalCameraRotationFilter, fovCameraZero, fovCameraSpeed, car, horizontalRotationAxis,
                   horizontalRotationMultiplier, horizontalInputRotationAxis, horizontalInputRotationMultiplier,
                   horizontalDisplacementFilter, horizontalDisplacementRotationMultiplier,
                   horizontalDisplacementRotationFilter, fps, logger),
                  (verticalFiltered, horizontalFiltered))
};

}  // namespace velzar
