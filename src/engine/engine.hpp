// The one door through which time, input and randomness enter the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/input_events.hpp"
#include "engine/random.hpp"

namespace velzar {

struct FrameInput {
    float duration = 1.0f / 60;  ///< Seconds since the previous frame.
    std::vector<InputEvent> events;
};

/// One exists at a time. Making one and destroying it both reset all static state, the scene included.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Reads `scene/main.yaml` of that folder. The game's types must be registered. Throws `DataError`.
    void loadScene(const std::filesystem::path& dataFolder);

    /// Runs the at-creation steps, at time 0. Without it they run in the first frame.
    void start();

    /// One frame: clock, input, at-creation steps of new components, frame steps, late steps, sounds and particles, the
    /// destruction of what was destroyed, and last another attempt at a save of the settings that could not be made.
    void step(const FrameInput& input = {});

private:
    RandomSequence effectsRandom_;
};

}  // namespace velzar
