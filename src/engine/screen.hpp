// The screen, and how well it is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "engine/maths.hpp"
#include "engine/statics.hpp"

namespace velzar {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

enum class FullScreenMode { FullScreenWindow, Windowed };
BOOST_DESCRIBE_ENUM(FullScreenMode, FullScreenWindow, Windowed)

/// The platform keeps it up to date.
struct Screen {
    int width = 1280;  ///< The back buffer, in pixels: what the game, the cameras and pointer positions measure by.
    int height = 720;
    int windowWidth = 1280;  ///< The window, in pixels. The UI is always drawn at this size.
    int windowHeight = 720;
    int refreshRate = 60;
    float dpi = 0;  ///< 0 when unknown.
    FullScreenMode fullScreenMode = FullScreenMode::Windowed;
    std::vector<Resolution> resolutions;  ///< Those that the display offers.

    Vec2 size() const { return {width, height}; }

    /// Sizes the back buffer, which is stretched over the window. The display's mode never changes.
    void setResolution(int newWidth, int newHeight);
    /// The back buffer follows the window.
    void resizeWindow(int newWidth, int newHeight);
};

inline Screen& screen() {
    return statics<Screen>();
}

/// A soft patch at `low`; at `high` the silhouette too.
enum class ShadowQuality { none, low, high };
BOOST_DESCRIBE_ENUM(ShadowQuality, none, low, high)

struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::low;
    float silhouetteDistance = 20;  ///< Metres from the camera within which a shadow has its true shape.
    float smallestDetail = 0;       ///< A mesh that would span less than this share of the view's height is left out.
    bool highlights = true;         ///< Glossy materials shine.
    bool blendedMipmaps = false;    ///< Textures fade smoothly into the distance, at twice the cost.

    VELZAR_FIELDS(QualityLevel, (), (name, shadows, silhouetteDistance, smallestDetail, highlights, blendedMipmaps), ())
};

struct Quality {
    std::vector<QualityLevel> levels{{"Default"}};  ///< The lowest first.
    int current = 0;
    int vSyncCount = 1;
    float shadowDistance = 40;  ///< Metres from the camera.

    /// Clamps to the levels that there are.
    void setLevel(int index);
    const QualityLevel& level() const;

    VELZAR_FIELDS(Quality, (), (levels, current, vSyncCount, shadowDistance), ())
};

inline Quality& quality() {
    return statics<Quality>();
}

}  // namespace velzar
