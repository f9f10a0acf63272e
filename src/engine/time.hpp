// The engine's clock, in seconds. It moves only when the engine is stepped.
#pragma once

namespace velzar::Time {

/// A longer frame counts as this long, so that a stall does not throw the rider down the road.
inline constexpr float longestFrame = 0.1f;

/// 0 before the first frame; then constant within a frame and strictly growing.
float time();
/// The length of this frame: above 0, once a frame has begun.
float deltaTime();
int frameCount();

/// For showing how long work took, never for deciding anything. The frame time unless the program supplies a clock.
double realTime();
void setRealTimeClock(double (*clock)());

/// Begins a frame. The engine calls it; so can a test that needs no engine.
void advance(float duration);

}  // namespace velzar::Time
