// From the program's start to the green light: logo, title, restart fade and pit lane. All times are seconds.
#pragma once

#include <vector>

#include "engine/audio.hpp"
#include "engine/ui.hpp"

namespace velzar {

struct TitleState {
    Handle<Image> logoImage;
    float logoTimeVisible = 2.5f;     ///< Left to show.
    Handle<Image> logoBackground;     ///< Covers the screen behind the logo, and in the restart fade.
    float backgroundTimeVisible = 1;  ///< Left to show after the logo. The menus wait for it.
    float transitionImmediate = 0;
    float transitionsDuration = 1;

    Handle<Image> titleImage;  ///< Inactive outside the intro run.
    float titleImageTransition = 1;
    std::vector<Handle<SceneObject>> otherIntroUIElements;  ///< They come and go with the title.
    float otherIntroUIElementsTransition = 1;

    VELZAR_FIELDS(TitleState, (),
                  (logoImage, logoTimeVisible, logoBackground, backgroundTimeVisible, transitionImmediate,
                   transitionsDuration, titleImage, titleImageTransition, otherIntroUIElements,
                   otherIntroUIElementsTransition),
                  ())
};

/// The screen fades to white and back, and the race is reset at the half-way point.
struct RestartFadeState {
    float restartingTime = 0;  ///< Left of the fade.
    float restartingTransitionTime = 0.5f;
    float restartingTransitionTimeTotalMult = 3;
    float lastRestartTime = 0;  ///< Game time.

    float duration() const { return restartingTransitionTime * restartingTransitionTimeTotalMult; }
    /// A restart was asked for, and the race has not been reset yet.
    bool resetIsPending() const { return restartingTime > duration() * 0.5f; }

    VELZAR_FIELDS(RestartFadeState, (), (restartingTransitionTime, restartingTransitionTimeTotalMult),
                  (restartingTime, lastRestartTime))
};

struct PitlaneState {
    float pitlaneCountdown = 0;  ///< Left on the start lights.
    Handle<AudioSource> pitlaneBeepSound;
    float pitlaneBeepSoundVolume = 1;
    Handle<AudioSource> pitlaneHornSound;
    float pitlaneHornSoundVolume = 1;
    bool alreadyShowWelcomeMessage = false;  ///< Only the first "GO!!" is a long one.

    bool isCounting() const { return pitlaneCountdown > 0; }

    VELZAR_FIELDS(PitlaneState, (),
                  (pitlaneBeepSound, pitlaneBeepSoundVolume, pitlaneHornSound, pitlaneHornSoundVolume),
                  (pitlaneCountdown, alreadyShowWelcomeMessage))
};

}  // namespace velzar
