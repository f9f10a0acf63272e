#include "platform/frame_pacer.hpp"

#include <algorithm>

namespace velzar {
namespace {

constexpr double rateWithoutSync = 60;

/// More than a driver queues ahead, and too few for the game's own measure of the frame rate to run away.
constexpr int framesPerVerdict = 16;

}  // namespace

void FramePacer::request(const Pacing& pacing) {
    if (pacing == pacing_) return;
    pacing_ = pacing;
    retrySync();
}

void FramePacer::retrySync() {
    syncWorks_ = true;
    watchedFrames_ = -1;
}

double FramePacer::finishFrame(double now) {
    if (swapInterval() > 0) watchSync(now);
    // Counting from when the last frame was due keeps the rate exact. A late frame is not made up for.
    due_ = std::max(due_ + limiterPeriod(), now);
    return due_;
}

// Many drivers accept a swap interval and then ignore it, which shows only in the frame rate.
void FramePacer::watchSync(double now) {
    if (++watchedFrames_ == framesPerVerdict) {
        const double syncedTime = 1.0 * framesPerVerdict * pacing_.vSyncCount / pacing_.refreshRate;
        syncWorks_ = now - watchStart_ > 0.7 * syncedTime;
        watchedFrames_ = 0;
    }
    if (watchedFrames_ == 0) watchStart_ = now;
}

double FramePacer::limiterPeriod() const {
    if (pacing_.vSyncCount > 0) return syncWorks_ ? 0 : pacing_.vSyncCount / rateWithoutSync;
    return pacing_.targetFrameRate > 0 ? 1.0 / pacing_.targetFrameRate : 0;
}

}  // namespace velzar
