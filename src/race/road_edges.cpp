// What happens in the 3D motion models when the bike meets a limit of the road.
#include <fmt/core.h>

#include "core/crash_angle.hpp"
#include "core/filters.hpp"
#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "race/motion.hpp"

namespace velzar {
namespace {

using GUtils::floatToSer;

// The log is written only when `performCrash` returns true.
void crashWhenTooFast(const Ride& ride, char letter) {
    const float sideways = std::abs(ride.rider.speed.x);
    if (sideways > ride.motion.sideCrashSpeed && ride.game.performCrash()) {
        ride.game.performLog(fmt::format("SIDE CRASH! [{}] abs(inputs.x){{{}}} > sideCrashSpeed{{{}}}", letter,
                                         floatToSer(sideways), floatToSer(ride.motion.sideCrashSpeed)),
                             0);
    }
}

/// `touchX` is where the rider would just touch the limit.
void putBackOrCrash(const Ride& ride, const EdgeRules& rules, bool left, float touchX) {
    float& x = ride.rider.position.x;
    // Take a right limit with `touchX` at 4 and a margin of 0.5: at 4.3 the rider is put back to
    // 4. At 4.6 a crash is tried and the position left alone if `crashBeyond` is set; otherwise
    // the rider is put back as well.
    const bool beyondMargin = left ? x < touchX - rules.margin : x > touchX + rules.margin;
    if (!beyondMargin || !rules.crashBeyond) {
        x = touchX;
    } else if (ride.game.performCrash()) {
        ride.game.performLog(
            fmt::format("OUT OF MARGIN CRASH [{}] playerActor.position.x{{{}}} {} xx{{{}}} {} xxmargin{{{}}}",
                        left ? rules.leftLetter : rules.rightLetter, floatToSer(x), left ? '<' : '>',
                        floatToSer(touchX), left ? '-' : '+', floatToSer(rules.margin)),
            0);
    }
}

/// The steeper the angle, the more speed is lost. The bike is turned along the limit, or else square to it.
void scrapeAlong(const Ride& ride) {
    MotionState& motion = ride.motion;
    const float dt = ride.frame.dt;
    const float heading = GUtils::wrapa(motion.horizontalAngle);

    float& speed = ride.game.drive.verticalFiltered;
    // Riding along the road keeps the speed, as the cosine is 1; at 60 degrees the filter heads
    // for half of it.
    speed =
        GUtils::filterf(speed, speed * std::abs(std::cos(ride.radians(heading))), motion.dampSpeedOnOutCrashTime, dt);

    const Rect size = ride.rider.widthLengthSize;
    const float settling = GUtils::crashAngle(heading, size.width, size.height, true, dt);
    motion.horizontalAngle = GUtils::cfilterf(heading, settling, motion.horizontalAngleDamp, dt);
}

}  // namespace

// Deals with at most one limit per call, the left one first. The side crash is judged before the
// rider is moved, and speed and heading change last, even after a crash.
Edge meetRoadEdges(const Ride& ride, const EdgeRules& rules) {
    VEdevodovActor& rider = ride.rider;
    // A turned or leaning bike takes up a different width, so its extent is measured from the
    // current heading and roll.
    const Rect footprint =
        rider.transformWidthLengthSize(ride.motion.horizontalAngle, rider.rotation.z).getWidthLengthSize();
    const Rect& limits = ride.frame.movement;
    const bool left = rider.position.x + footprint.x <= limits.x;
    if (!left && rider.position.x + footprint.xMax() < limits.xMax()) return Edge::none;

    crashWhenTooFast(ride, left ? rules.leftLetter : rules.rightLetter);
    // The footprint is relative to the rider: with a left limit of -4 and a footprint edge at
    // -0.5, the touching position is -3.5.
    putBackOrCrash(ride, rules, left, left ? limits.x - footprint.x : limits.xMax() - footprint.xMax());
    scrapeAlong(ride);
    return left ? Edge::left : Edge::right;
}

}  // namespace velzar
