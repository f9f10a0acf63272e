// Runs the game at a fixed time step, with no window and no sound device.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/autopilot.hpp"
#include "engine/engine.hpp"
#include "platform/frame_stats.hpp"
#include "platform/window_size.hpp"

namespace velzar {
class OffscreenDisplay;
}

namespace velzar::drive {

struct Options {
    std::filesystem::path dataFolder;      ///< Empty means the shipped data.
    std::filesystem::path settingsFolder;  ///< Empty means a store in memory.
    std::uint64_t seed = 1;
    float framesPerSecond = 60;
    WindowSize size;
    std::vector<std::string> overrides;  ///< "PATH=VALUE", applied before the at-creation steps.
    bool render = false;                 ///< Draw every frame.
};

/// How long the frames took, in milliseconds each.
struct Timings {
    std::vector<double> logic;
    std::vector<double> whole;  ///< Logic and drawing. Empty unless every frame is drawn.
    FrameStats lastDrawn;
};

double mean(const std::vector<double>& samples);
/// `share` 0.5 gives the median and 1 the greatest. 0 without samples.
double percentile(std::vector<double> samples, double share);

class Driver {
public:
    /// Loads the scene and runs the at-creation steps. Throws `DataError`, `PlatformError` and `BadScript`.
    explicit Driver(Options options);
    ~Driver();

    /// The event arrives with the next frame.
    void send(const InputEvent& event);
    void runFrames(int count);
    void setAutopilot(bool on);

    /// Loads OpenGL. Targets that build up over many frames are right in a screenshot only from this call on.
    void prepareForScreenshots();
    void saveScreenshot(const std::filesystem::path& file);

    /// Since the last call.
    Timings takeTimings();
    bool rendersEveryFrame() const { return options_.render; }

private:
    void runFrame();

    Options options_;
    std::unique_ptr<OffscreenDisplay> display_;
    Engine engine_;
    FrameInput input_;
    std::optional<Autopilot> autopilot_;
    Timings timings_;
};

}  // namespace velzar::drive
