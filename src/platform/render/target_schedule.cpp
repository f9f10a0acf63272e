/*
 * Shares noted in one frame decide in the next which cameras with tiny pictures may skip drawing.
 */
#include "platform/render/target_schedule.hpp"

#include <algorithm>
#include <utility>

#include "engine/time.hpp"

namespace velzar::render {
namespace {

constexpr float largestTinyShare = 0.07f;
constexpr int framesPerTurn = 4;

}  // namespace

void TargetSchedule::beginFrame() {
    shownBefore_ = std::exchange(shown_, {});
    // After a gap no shares carry over, so every camera is due.
    if (Time::frameCount() != frame_ + 1) shownBefore_.clear();
    frame_ = Time::frameCount();
    turn_ = frame_;
}

void TargetSchedule::noteShown(const Texture& target, float shareOfView) {
    float& largest = shown_[&target];
    largest = std::max(largest, shareOfView);
}

bool TargetSchedule::isDue(const Camera& camera) {
    const auto found = shownBefore_.find(camera.targetTexture.get());
    if (!camera.clearsColor || found == shownBefore_.end() || found->second > largestTinyShare) return true;
    // They take turns, which keeps the frames even.
    return turn_++ % framesPerTurn == 0;
}

}  // namespace velzar::render
