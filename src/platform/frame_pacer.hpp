// Decides what paces the frames: vertical sync where it works, and otherwise a limiter. Never both.
#pragma once

namespace velzar {

/// What the game asks for, and the display that it runs on.
struct Pacing {
    int vSyncCount = 1;
    int targetFrameRate = -1;
    int refreshRate = 60;

    bool operator==(const Pacing&) const = default;
};

/// Times are in seconds. It reads no clock and never sleeps itself.
class FramePacer {
public:
    /// Any change gives vertical sync a new chance.
    void request(const Pacing& pacing);

    /// What the driver should be set to.
    int swapInterval() const { return syncWorks_ ? pacing_.vSyncCount : 0; }
    /// The driver has refused the swap interval.
    void giveUpSync() { syncWorks_ = false; }
    void retrySync();

    /// Call it after each swap. Returns the time at which the next frame should begin.
    double finishFrame(double now);

private:
    void watchSync(double now);
    double limiterPeriod() const;

    Pacing pacing_;
    bool syncWorks_ = true;
    int watchedFrames_ = -1;
    double watchStart_ = 0;
    double due_ = 0;
};

}  // namespace velzar
