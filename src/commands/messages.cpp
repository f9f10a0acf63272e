// The notification text and the credits, which work alike, and the message that borrows the countdown's text.
#include <algorithm>
#include <utility>

#include "core/logging.hpp"
#include "core/strings.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using Lines = VEdevodovGameController::Lines;

/// A text on the screen with its queue of lines: a view of one half of `MessageState`.
struct Ticker {
    // The fields below are references into MessageState, so a Ticker can be made anew for each
    // call and its const methods still change the game's state.
    Handle<Text> text;
    float& timeLeft;
    std::optional<Lines>& queue;
    // Index of the next line to show, so one past the line on screen; -1 when no queue is running.
    int& cursor;
    float& queueAlpha;
    float& queueTime;
    float newQueueAlpha;

    // Leaves the queue alone: a single line shown while a queue runs replaces the current line,
    // and the queue goes on when its time is up. Without a text object the time still runs, so a
    // queue keeps its pace.
    std::string show(std::string_view line, float time, float alpha) const {
        std::string shown(line);
        if (text) {
            text->text = shown;
            text->color.a = alpha;
            text->object().setActive(true);
        }
        timeLeft = time;
        return shown;
    }

    // Returns the text that was on show. The queue stays, but with timeLeft at 0 countDown no
    // longer advances it.
    std::string reset() const {
        if (!text) return "";
        timeLeft = 0;
        setActive(text, false);
        return std::exchange(text->text, "");
    }

    // With three lines, start shows the first and returns 1; later calls return 2 and 3, and the
    // one after that drops the queue and returns -1.
    int showNext() const {
        if (!queue || cursor >= std::ssize(*queue)) {
            queue.reset();
            queueAlpha = 1;
            // Must be cleared, as install keeps the longer of the old and new times, and a
            // finished queue would otherwise slow the next one.
            queueTime = 0;
            return cursor = -1;
        }
        if (cursor >= 0) show((*queue)[cursor++], queueTime, queueAlpha);
        return cursor;
    }

    // An empty list returns -1 and leaves a running queue untouched.
    int start(Lines lines, float time) const {
        if (lines.empty()) return -1;
        install(std::move(lines), time, 0, newQueueAlpha);
        // Overrides the maximum that install has taken: a fresh start uses exactly the given time,
        // even if it is shorter than the old queue's.
        queueTime = time;
        return showNext();
    }

    // Shows nothing itself; the line on screen stays until countDown asks for the next. The longer
    // time wins for the whole queue, so adding lines at 0.75 seconds to a queue at 2 keeps 2.
    int install(Lines lines, float time, int newCursor, float alpha) const {
        queue = std::move(lines);
        queueTime = std::max(queueTime, time);
        queueAlpha = alpha;
        return cursor = newCursor;
    }

    // After its last line is shown the queue still exists, with the cursor at its size, so lines
    // can be added until that line's time is up.
    bool canBeExtended() const { return queue && (!queue->empty() || cursor < 0); }

    int prepend(Lines lines, float time, float alpha) const {
        if (!canBeExtended() || lines.empty()) return start(std::move(lines), time);
        // Lines already shown are dropped. With A, B, C and cursor 2, prepending X gives X, C with
        // cursor 0, so X follows B. The clamp covers a cursor of -1 or one past the end, which
        // install accepts from its callers.
        const auto shown = std::clamp<std::ptrdiff_t>(cursor, 0, std::ssize(*queue));
        lines.insert(lines.end(), queue->begin() + shown, queue->end());
        return install(std::move(lines), time, 0, alpha);
    }

    int append(Lines lines, float time, float alpha) const {
        if (!canBeExtended() || lines.empty()) return start(std::move(lines), time);
        // The old lines stay in front, shown ones included, so the cursor remains valid unchanged.
        lines.insert(lines.begin(), queue->begin(), queue->end());
        return install(std::move(lines), time, cursor, alpha);
    }

    void countDown(float deltaTime, bool followQueue) const {
        // An idle ticker stops here, so the text is not hidden again in each frame.
        if (timeLeft <= 0) return;
        timeLeft -= deltaTime;
        // showNext runs only once the time is up and, if it shows a line, sets timeLeft afresh; a
        // negative result means there is nothing more to show.
        if (timeLeft <= 0 && (!followQueue || showNext() < 0)) setActive(text, false);
    }
};

// The values must follow the order of Ticker's fields: alpha and time are both floats, so a swap
// would compile unnoticed.
Ticker notifications(MessageState& m) {
    return {m.notification,
            m.notificationTime,
            m.queuedNotifications,
            m.queuedNotificationsi,
            m.queuedNotificationsAlpha,
            m.queuedNotificationsTime,
            1};
}

// Credits queues start at an alpha of 0.2, where notifications start at 1.
Ticker credits(MessageState& m) {
    return {m.credits,           m.creditsTime, m.queuedCredits, m.queuedCreditsi, m.queuedCreditsAlpha,
            m.queuedCreditsTime, 0.2f};
}

}  // namespace

std::string VEdevodovGameController::performNotification(std::string_view multilinetext, float time, float alpha) {
    return notifications(messages).show(multilinetext, time, alpha);
}

std::string VEdevodovGameController::resetNotification() {
    return notifications(messages).reset();
}

int VEdevodovGameController::performNextNotification() {
    return notifications(messages).showNext();
}

int VEdevodovGameController::performNotifications(Lines multimultilinetext, float time) {
    return notifications(messages).start(std::move(multimultilinetext), time);
}

int VEdevodovGameController::insertNewNotifications(Lines newstrings, float newtime, int newcursor, float alpha) {
    return notifications(messages).install(std::move(newstrings), newtime, newcursor, alpha);
}

int VEdevodovGameController::prependNotifications(Lines multimultilinetext, float time, float alpha) {
    return notifications(messages).prepend(std::move(multimultilinetext), time, alpha);
}

int VEdevodovGameController::appendNotifications(Lines multimultilinetext, float time, float alpha) {
    return notifications(messages).append(std::move(multimultilinetext), time, alpha);
}

std::string VEdevodovGameController::performCredits(std::string_view multilinetext, float time, float alpha) {
    return credits(messages).show(multilinetext, time, alpha);
}

std::string VEdevodovGameController::resetCredits() {
    return credits(messages).reset();
}

int VEdevodovGameController::performNextCredits() {
    return credits(messages).showNext();
}

int VEdevodovGameController::performCredits(Lines multimultilinetext, float time) {
    return credits(messages).start(std::move(multimultilinetext), time);
}

int VEdevodovGameController::insertNewCredits(Lines newstrings, float newtime, int newcursor, float alpha) {
    return credits(messages).install(std::move(newstrings), newtime, newcursor, alpha);
}

int VEdevodovGameController::prependCredits(Lines multimultilinetext, float time, float alpha) {
    return credits(messages).prepend(std::move(multimultilinetext), time, alpha);
}

int VEdevodovGameController::appendCredits(Lines multimultilinetext, float time, float alpha) {
    return credits(messages).append(std::move(multimultilinetext), time, alpha);
}

// One roll has 16 lines, which at 0.75 seconds each last 12 seconds.
void VEdevodovGameController::initCredits() {
    const std::string graphics = "Graphics by the Velzar project";
    const std::string programming = "Programming by the Velzar project";
    const std::string social = "Follow us in " + messages.appSocial;
    const std::string url = "More info at " + messages.appUrl;
    const std::string others = "Models, music and sounds by the Velzar project. Fonts: Play and DejaVu";
    // A line that stands twice stays twice as long.
    const Lines roll{"", "", "", graphics, "", programming, "", social, social, "", url, url, "", others, others, ""};

    resetCredits();
    performCredits(GUtils::repeat(5, roll), 0.75f);
}

// The time is set even when there is no countdown text to write to.
std::string VEdevodovGameController::performMuxNotification(std::string_view multilinetext, float time) {
    std::string shown(multilinetext);
    if (timing.countdown) timing.countdown->text = shown;
    messages.muxNotificationTime = time;
    return shown;
}

void VEdevodovGameController::resetMuxNotification() {
    // Not 0: it ends by running out, in the next frame.
    messages.muxNotificationTime = 0.001f;
}

std::string VEdevodovGameController::performLog(std::string_view multilinetext, float /*time*/) {
    GUtils::log(multilinetext);
    return std::string(multilinetext);
}

void VEdevodovGameController::countDownMessages(float deltaTime) {
    notifications(messages).countDown(deltaTime, true);
    // Outside the intro run the credits queue does not advance: the current line is hidden when
    // its time is up, and the rest waits.
    credits(messages).countDown(deltaTime, race.intro);
}

}  // namespace velzar
