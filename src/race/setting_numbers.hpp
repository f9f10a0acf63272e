// Every setting and menu action travels through the dispatch as one of these numbers, with a value.
#pragma once

namespace velzar::MUX_MENU_ENTRIES {

/// 0 means that nothing is sent. A negative value usually means that none was given.
enum Number : int {
    RESUME = 101,
    TEST = 999,  ///< Tries a screen resolution.
    CAMERA = 1,
    LIGHTS = 2,
    GHOST = 22,
    SFXVOLUME = 3,
    MUSIC = 91,
    MUSICVOLUME = 4,
    MUSICTRACK = 5,
    AUTOACCEL = 97,
    INPUTPRESET = 98,
    INPUTSMOOTH = 980,
    GFXPRESET = 99,
    GFXPOST = 93,
    GFXBLUR = 94,
    GFXMODE = 990,
    GFXADVANCED = 991,
    SKY = 6,
    PARTICLES = 7,
    HORIZON = 92,
    PROPS = 8,
    VIDEO = 9,
    FPS = 10,
    BLUR = 11,
    RESET = 95,
    RESETGHOSTS = 96,
    RESTART = 12,
    ENDGAME = 14,
    QUIT = 13,
};

}  // namespace velzar::MUX_MENU_ENTRIES
