// Short messages: the notification text and the credits, each with a queue of lines to come.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui.hpp"

namespace velzar {

struct MessageState {
    Handle<Text> notification;
    float notificationTime = 0;  ///< Seconds for which the line on show stays.
    std::optional<std::vector<std::string>> queuedNotifications;
    int queuedNotificationsi = -1;  ///< The next line to show.
    float queuedNotificationsAlpha = 1;
    float queuedNotificationsTime = 0;  ///< Seconds a line.

    Handle<Text> credits;
    float creditsTime = 0;
    std::optional<std::vector<std::string>> queuedCredits;
    int queuedCreditsi = -1;
    float queuedCreditsAlpha = 1;
    float queuedCreditsTime = 0;

    float muxNotificationTime = 0;  ///< Seconds for which a message borrows the countdown's text.

    std::string appSocial;  ///< Ends the credit "Follow us in ".
    std::string appUrl;     ///< Ends the credit "More info at ".

    VELZAR_FIELDS(MessageState, (), (notification, credits, appSocial, appUrl),
                  (notificationTime, queuedNotifications, queuedNotificationsi, queuedNotificationsAlpha,
                   queuedNotificationsTime, creditsTime, queuedCredits, queuedCreditsi, queuedCreditsAlpha,
                   queuedCreditsTime, muxNotificationTime))
};

}  // namespace velzar
