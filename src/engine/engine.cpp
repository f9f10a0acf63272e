/*
 * Static state is reset before the engine's types are registered and the random sequence is
 * seeded, and `loadScene` fills the scene that `start` and `step` then run. In a frame the clock
 * and the input move first, so that the scene's steps work with this frame's values; sounds and
 * particles follow the late steps.
 */
#include "engine/engine.hpp"

#include "engine/assets.hpp"
#include "engine/input.hpp"
#include "engine/particles.hpp"
#include "engine/register_types.hpp"
#include "engine/scene.hpp"
#include "engine/scene_file.hpp"
#include "engine/settings.hpp"
#include "engine/time.hpp"

namespace velzar {
namespace {

template <class T, class... Arguments>
void advanceAll(Arguments&&... arguments) {
    // The arguments are handed on without forwarding, since each instance needs them again.
    for (Component* component : scene().instancesOf(componentClassOf<T>()))
        static_cast<T*>(component)->advance(arguments...);
}

}  // namespace

// Particles draw from a sequence of their own, seeded with the complement.
Engine::Engine(std::uint64_t seed) : effectsRandom_(~seed) {
    resetStatics();
    registerEngineTypes();
    seedRandom(seed);
}

Engine::~Engine() {
    resetStatics();
}

void Engine::loadScene(const std::filesystem::path& dataFolder) {
    assets().folder = dataFolder;
    loadSceneFile("main.yaml");
}

void Engine::start() {
    scene().runCreateSteps();
    scene().finishDestruction();
}

void Engine::step(const FrameInput& input) {
    Time::advance(input.duration);
    Input::advance(input.events);
    scene().runCreateSteps();
    scene().runFrameSteps();
    scene().runLateFrameSteps();
    advanceAll<AudioSource>(Time::deltaTime());
    advanceAll<ParticleSystem>(Time::deltaTime(), effectsRandom_);
    scene().finishDestruction();
    settings().retryFailedSave();
}

}  // namespace velzar
