// What the game is called, how it was built, and the screen that it runs on.
#pragma once

#include <array>
#include <string>

#include "engine/screen.hpp"
#include "engine/ui.hpp"

namespace velzar {

struct SetupState {
    std::string appTitle = "VELZAR";
    std::string appVersion = "alpha";  ///< The application's version goes in place of each "$", or else in front.
    Handle<Text> releaseText;
    bool debugMode = true;               ///< Debug keys and log detail. It changes no rule of the race.
    bool debugModeDisableIntros = true;  ///< No logo, intro run, starting grid or start lights.

    VELZAR_FIELDS(SetupState, (), (appTitle, appVersion, releaseText, debugMode, debugModeDisableIntros), ())
};

struct DisplayState {
    static constexpr int mostQualityLevels = 100;

    int targetFrameRateMode = -1;  ///< Frames a second; -1 means vertical sync.
    Handle<RawImage> uiRenderer;   ///< The full-screen panel that shows the render texture.
    bool uiRendererResize = true;  ///< Keep that panel at least twice as wide as it is high.
    int lastWidth = 0;             ///< The screen's size in the previous frame.
    int lastHeight = 0;

    float fps = -1;                ///< -1 until it has been measured.
    float fpsFilter = 0.1f;        ///< The weight of the newest frame.
    float lastUpdateTime = 0;      ///< Game time of the previous frame.
    float recordedUpdateTime = 0;  ///< Real seconds that the previous frame's logic took.

    // As found at start-up.
    int qwidth = 0;
    int qheight = 0;
    int qrefresh = 0;
    FullScreenMode qscreenmode = FullScreenMode::FullScreenWindow;
    float qdpi = 0;
    int qloriginal = 0;
    int qlevelcount = 0;
    std::array<int, mostQualityLevels> qlevelids{};
    std::array<std::string, mostQualityLevels> qlevelnames;

    VELZAR_FIELDS(DisplayState, (), (targetFrameRateMode, uiRenderer, uiRendererResize, fpsFilter),
                  (lastWidth, lastHeight, fps, lastUpdateTime, recordedUpdateTime, qwidth, qheight, qrefresh,
                   qscreenmode, qdpi, qloriginal, qlevelcount, qlevelids, qlevelnames))
};

}  // namespace velzar
