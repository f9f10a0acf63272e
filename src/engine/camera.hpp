// Cameras. One looks along its object's +z.
#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/material.hpp"

namespace velzar {

class Camera final : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    int depth = 0;               ///< Cameras draw in rising order.
    int cullingMask = -1;        ///< A bit for each layer that it sees.
    bool clearsColor = true;     ///< Depth is always cleared.
    Color backgroundColor = Colors::black;
    std::shared_ptr<Texture> targetTexture;  ///< None means the screen.

    /// Of the target texture, or else of the screen.
    Vec2 pixelSize() const;
    float aspect() const;

    /// World to a right-handed eye space that looks along -z, as OpenGL has it.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    /// The width and height of the view at that distance in front of the camera.
    Vec2 viewSizeAt(float distanceAhead) const;

    /// x and y in fractions of the view from its bottom left, z the distance in front of the camera.
    Vec3 worldToViewport(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// From the near plane through that pixel.
    Ray screenToRay(Vec2 pixel) const;

    VELZAR_FIELDS(Camera, (Component),
                  (fieldOfView, nearClip, farClip, orthographic, orthographicSize, depth, cullingMask, clearsColor,
                   backgroundColor, targetTexture),
                  ())
};

/// While it is enabled, the picture of the camera on its object is drawn through `material` as "_MainTex".
class CameraMaterial final : public Component {
public:
    std::shared_ptr<Material> material;  ///< None leaves the picture as it is.

    VELZAR_FIELDS(CameraMaterial, (Component), (material), ())
};

/// The active camera that shows the world to the player: the last one to draw.
Camera* mainCamera();

}  // namespace velzar
