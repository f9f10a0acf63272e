// What covers the race: the logo, the title over the intro run, and the white fade of a restart.
#include "core/filters.hpp"
#include "core/logging.hpp"
#include "core/ui_elements.hpp"
#include "engine/time.hpp"
#include "race/buttons.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr float nearlyOpaque = 0.95f;
constexpr float nearlyClear = 0.05f;
// The function is a static member, so a plain pointer calls it without a controller. It accepts a
// null image.
constexpr auto fade = &VEdevodovGameController::setLogoElementAlpha;

/// Counts one picture of the logo down. It fades out in time for the end, and then is hidden with `alphaAfterwards`.
void showForAWhile(const TitleState& titles, Handle<Image> picture, float& timeLeft, float alphaAfterwards) {
    const float dt = Time::deltaTime();
    timeLeft -= dt;
    // The fade begins this long before the end. With a transition of 1 second, the target turns
    // from 1 to 0 when slightly more than 1 second is left.
    const float fadeOutTime = titles.transitionsDuration + GUtils::perceivedAsImmediate;
    fade(picture.get(), timeLeft > fadeOutTime ? 1 : 0, titles.transitionsDuration, dt);
    if (timeLeft > 0) return;

    timeLeft = 0;
    setActive(picture, false);
    // The alpha is set while the picture is hidden, so whoever shows it next starts from a known
    // value: 0 for the logo, 1 for the background.
    fade(picture.get(), alphaAfterwards, titles.transitionImmediate, dt);
}

void setTitleActive(const TitleState& titles, bool active) {
    setActive(titles.titleImage, active);
    for (const auto element : titles.otherIntroUIElements) setActive(element, active);
}

/// Under the title the race's own texts are hidden, and the notification moves to the middle.
void layOutTexts(const VEdevodovGameController& game, bool forTitle) {
    if (const Text* notification = game.messages.notification.get()) {
        if (forTitle) {
            GUtils::uiMiMaXY(notification->rect(), 0.3f, 0.7f, 0.5f, 0.7f);
        } else {
            GUtils::uiMiMaXY(notification->rect(), 0, 1, 0.65f, 0.85f);
        }
    }
    setActive(game.timing.countdown, !forTitle);
    setActive(game.scoring.scoreDisplay, !forTitle);
}

void fadeTitleIn(const TitleState& titles, float dt) {
    const auto fadeIn = [&](Image* image, float transitionTime) {
        // The filter slows down as it nears 1, so from 0.95 on the rest is done with the immediate
        // transition time.
        if (image) fade(image, 1, image->color.a < nearlyOpaque ? transitionTime : titles.transitionImmediate, dt);
    };
    fadeIn(titles.titleImage.get(), titles.titleImageTransition);
    for (const auto element : titles.otherIntroUIElements) {
        fadeIn(componentOf<Image>(element), titles.otherIntroUIElementsTransition);
    }
}

// Runs once per frame until the title is nearly clear. The title's own alpha is the only record of
// how far the fade has come.
void fadeTitleOut(const TitleState& titles, Image& title, float dt) {
    if (title.color.a <= nearlyClear) {
        // With the title inactive, showTitles() returns early from the next frame on.
        setTitleActive(titles, false);
        return;
    }
    fade(&title, 0, titles.titleImageTransition, dt);
    for (const auto element : titles.otherIntroUIElements) {
        auto* image = componentOf<Image>(element);
        fade(image, 0, titles.otherIntroUIElementsTransition, dt);
        // The title's alpha ends the fade, so it waits for the slowest element.
        if (image && image->color.a > nearlyClear && title.color.a <= nearlyClear) {
            // An alpha of 0.1 lies above the limit of 0.05, so the next call goes on fading and
            // doesn't hide everything yet.
            fade(&title, 0.1f, titles.transitionImmediate, dt);
        }
    }
}

// Areas and buttons count in the frame in which they go down, but an axis counts for as long as it
// is more than half way out, to either side.
bool ridingControlWasUsed() {
    using namespace TouchArea;
    const auto isPushed = [](const char* axis) { return std::abs(Input::getAxis(axis)) > 0.5f; };
    return anyAreaWentDown({leftBottom, rightBottom, left, right, autoaccel, brake}) || isPushed("Horizontal") ||
           isPushed("Vertical") || isPushed("Z") || Input::getButtonDown("Fire1") || Input::getButtonDown("Fire2") ||
           Input::getButtonDown("Fire3");
}

}  // namespace

void VEdevodovGameController::setLogoElementAlpha(Image* image, float alpha, float transitionTime, float deltaTime) {
    if (image) image->color.a = GUtils::filterf(image->color.a, alpha, transitionTime, deltaTime);
}

// Sets both pictures at once to their starting values: the background opaque, and the logo clear,
// so that updateLogo() can fade it in.
bool VEdevodovGameController::initLogo(float deltaTime) {
    setActive(titles.logoImage, true);
    fade(titles.logoImage.get(), 0, titles.transitionImmediate, deltaTime);
    setActive(titles.logoBackground, true);
    fade(titles.logoBackground.get(), 1, titles.transitionImmediate, deltaTime);
    return true;
}

// The two times run one after the other: the background's doesn't count down while the logo's is
// above 0. A logo time of 3 and a background time of 2 cover the race for about 5 seconds.
bool VEdevodovGameController::updateLogo(float /*deltaTime*/) {
    if (setup.debugModeDisableIntros) {
        setActive(titles.logoImage, false);
        setActive(titles.logoBackground, false);
        // Zero times make the next test return, and they also let leaveIntroOnInput() react at
        // once.
        titles.logoTimeVisible = titles.backgroundTimeVisible = 0;
    }
    if (titles.backgroundTimeVisible <= 0) return true;

    if (titles.logoTimeVisible > 0) {
        showForAWhile(titles, titles.logoImage, titles.logoTimeVisible, 0);
    } else {
        showForAWhile(titles, titles.logoBackground, titles.backgroundTimeVisible, 1);
    }
    return true;
}

void VEdevodovGameController::showTitles(const RaceFrame& frame) {
    Image* title = titles.titleImage.get();
    if (!race.intro) {
        // This is the usual way out during a race, once the title has faded or if there is none.
        if (!title || !title->object().activeSelf()) return;
        fadeTitleOut(titles, *title, frame.dt);
        // This is repeated in each frame of the fade, the last one included, so the race's texts
        // are already back while the title still fades.
        layOutTexts(*this, false);
        return;
    }

    if (!menu.tracksMenuVisible && music.musicSound) music.musicSound->volume = 0;
    if (!menu.menuVisible) performNotification(frame.blinking(startPrompt()), 0.5f);
    // An inactive title marks the first frame of an intro, so the setup in this block runs once
    // and not in each frame.
    if (title && !title->object().activeSelf()) {
        // The title has to be clear before it is shown, or it would flash with the alpha left from
        // last time.
        fade(title, 0, titles.transitionImmediate, frame.dt);
        setTitleActive(titles, true);
        layOutTexts(*this, true);
    }
    fadeTitleIn(titles, frame.dt);
}

void VEdevodovGameController::leaveIntroOnInput() {
    // A key pressed under the logo, or one meant for the tracks menu, must not start the race.
    if (titles.backgroundTimeVisible > 0 || menu.tracksMenuVisible) return;

    if (ridingControlWasUsed()) {
        performStart();
    } else if (Input::anyKeyDown() || --race.performStartAgainInNFrames == 1) {
        // The counter goes down only in frames where no key and no riding control was used. A
        // count of 3 starts the race in the second such frame: 3, 2, 1. A count of 0 drops to -1
        // and starts nothing.
        race.performStartAgainInNFrames = 0;
        log("Start by any key");
        performStart();
    }
}

void VEdevodovGameController::performStartFinish() {
    GUtils::log("--------------- performStartFinish ---------------");
    resetNotification();
    log("performRestart: START!");
    // The flag is cleared before performRestart() is called, so the restart begins as one of a
    // race and not of the intro.
    race.intro = false;
    performRestart();
}

bool VEdevodovGameController::updateRestart(float deltaTime) {
    // The state is read before the time is reduced, and again after it. performRestartFinish()
    // thus runs only in the step in which the reset stops being pending.
    const bool wasPending = restartFade.resetIsPending();
    restartFade.restartingTime -= deltaTime;
    if (wasPending && !restartFade.resetIsPending()) performRestartFinish();

    // The first half of the time goes to white and the second half back to clear. With a duration
    // of 2 seconds, the target is 1 while at least 1 second is left, and 0 after that.
    const bool rising = restartFade.restartingTime >= restartFade.duration() * 0.5f;
    fade(titles.logoBackground.get(), rising ? 1 : 0, restartFade.restartingTransitionTime, deltaTime);
    if (!rising) performAnimation(PoseLabel::reset, 0.01f, 0.01f);

    if (restartFade.restartingTime <= 0) {
        // The time is held at 0 so that repeated calls don't carry it further below.
        restartFade.restartingTime = 0;
        setActive(titles.logoBackground, false);
    }
    return true;
}

}  // namespace velzar
