// Someone at the controls who sees where the game stands, but acts only through input. Every frame is checked.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "drive/driver.hpp"
#include "soak/monkey.hpp"

namespace velzar {
class VEdevodovGameController;
}

namespace velzar::soak {

/// Each method throws a `Fault` when a frame is unsound or the game does not go where the input should take it.
class Player {
public:
    explicit Player(const drive::Options& options);

    const VEdevodovGameController& game() const;
    Dice& dice() { return dice_; }
    float secondsPlayed() const { return static_cast<float>(frames_) / framesPerSecond_; }
    /// Such as "a crash" and "game over".
    const std::set<std::string>& seen() const { return seen_; }

    void wait(float seconds);
    void tap(Key key);
    void rideWell(float seconds);
    /// Flat out and all over the road, with nitro.
    void rideWildly(float seconds);
    void mashEverything(float seconds);

    // These start from any state at all.

    void goToTracksEntry(int index);
    void startRace(int index);

    /// Does nothing and gives false outside a race.
    bool goToOptionsRow(int row);
    void closeOptions();

private:
    void runFrame();
    void noteState();
    /// Repeats the action until the goal holds.
    void persist(const std::string& goal, const std::function<bool()>& holds, const std::function<void()>& action);
    void headForTracksMenu();

    drive::Driver driver_;
    Dice dice_;
    float framesPerSecond_;
    long frames_ = 0;
    std::set<std::string> seen_;
};

}  // namespace velzar::soak
