// The resolution at which the world is drawn, and the filter that is laid over it.
#pragma once

#include "engine/camera.hpp"

namespace velzar {

/// How the low resolutions come about.
enum class RenderMode {
    LEGACY,         ///< Through a texture that a full-screen image shows.
    SETRESOLUTION,  ///< By a smaller back buffer.
    R2TALWAYS,      ///< As `LEGACY`, and the full resolution goes through a texture too.
};
BOOST_DESCRIBE_ENUM(RenderMode, LEGACY, SETRESOLUTION, R2TALWAYS)

struct GraphicsModeState {
    RenderMode renderMode = RenderMode::SETRESOLUTION;
    int rendererMode = -1;   ///< The mode last chosen; -1 before the first frame.
    int rendererModes = 20;  ///< How many of them the menus go through.

    Handle<CameraMaterial> cameraMaterial;        ///< The filter's pass, on the camera.
    bool allowCameraMaterial = false;             ///< Use the mode's filter strength.
    float forceCrtFilter = -1;                    ///< Unless negative, the strength in every mode.
    bool enableCameraBlur = false;                ///< Handed to the chase camera while drawing into a texture.
    bool enableRenderToTextureCameraBlur = true;  ///< The full-screen image follows the motion-blur setting.

    std::shared_ptr<Texture> cameraRenderTexture;
    int cameraRenderTextureSize = 0;      ///< Its width.
    int lastResolution = -1;              ///< The width asked for; -1 for the screen's own.
    float renderModeLightMultiplier = 1;  ///< Makes up for the light that the filter takes.

    VELZAR_FIELDS(GraphicsModeState, (),
                  (renderMode, rendererMode, rendererModes, cameraMaterial, allowCameraMaterial, forceCrtFilter,
                   enableCameraBlur, enableRenderToTextureCameraBlur, cameraRenderTexture, cameraRenderTextureSize,
                   lastResolution, renderModeLightMultiplier),
                  ())
};

}  // namespace velzar
