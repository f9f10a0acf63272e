// What the motion models share. Only they and the crash include it.
#pragma once

#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {

/// The player's bike in one frame.
struct Ride {
    VEdevodovGameController& game;
    VEdevodovActor& rider;
    RaceFrame& frame;
    MotionState& motion = game.motion;
    float speed = game.drive.speed();
    float steering = game.drive.horizontalFiltered;

    float radians(float degrees) const { return degrees * motion.degreesToRadians; }
};

/// The height of the road's surface, 0 without a road. Remembers the layer that it found.
float roadHeight(MotionState& motion, VEdevodov3DArea* road, Vec3 position);

/// Steering is weaker at speed. Turns the front wheels, notes how hard the tyres work, and returns the share of the
/// steering that is left.
float steerWithGrip(const Ride& ride, float dampingSpeed);

/// How far the bend, the handlebar and the brake turn the heading in this frame.
float headingChange(const Ride& ride, float damp, float steeredSpeed);

/// A random turn of the heading, which grows with the speed.
float headingJitter(const Ride& ride, float speed);

void springRearWheels(const Ride& ride);

/// Gives the rider its speed along its heading, and moves it for that many seconds.
void rollAlongHeading(const Ride& ride, float seconds);

enum class Edge { none, left, right };

struct EdgeRules {
    float margin;      ///< How far beyond a limit the rider is still put back.
    bool crashBeyond;  ///< When clear, it is put back from any distance.
    char leftLetter;   ///< Tells the log lines apart, like the next.
    char rightLetter;
};

/// Keeps the leaning bike within the road's limits, or crashes it there. Returns the limit that it touches.
Edge meetRoadEdges(const Ride& ride, const EdgeRules& rules);

void moveCentered3D(const Ride& ride);

}  // namespace velzar
