// Makes the scene's audio sources heard. They keep their own time; the mixer only follows them.
#pragma once

#include <map>
#include <set>

#include "engine/audio.hpp"
#include "platform/sound/voice.hpp"

namespace velzar::sound {

enum class Output {
    speakers,
    loopback,  ///< Nothing plays until `Mixer::render` asks for it.
};

/// One exists at a time.
class Mixer {
public:
    static constexpr int loopbackRate = 44100;

    /// Without a sound device it warns once, and then does nothing.
    explicit Mixer(Output output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Opens the scene's sounds and decodes the short ones, ahead of their use. A sound that does not decode whole
    /// plays what does, or is silent, with one warning: the loader's, or else one from here or `update` when they find
    /// it.
    void prepare();

    /// Call it after each step of the engine.
    void update();

    /// The next frames of a loopback mixer: left in x and right in y.
    std::vector<Vec2> render(int frames);

private:
    class Device;

    struct Playing {
        std::unique_ptr<Voice> voice;
        std::uint32_t startCount = 0;
        bool started = false;  ///< Even if it gave no voice.
        bool seen = false;
    };

    const Buffer& decoded(const std::shared_ptr<AudioClip>& clip);
    /// None for a clip that cannot be played.
    std::unique_ptr<Voice> start(const std::shared_ptr<AudioClip>& clip);
    void reportDamage(const std::shared_ptr<AudioClip>& clip);
    /// Names it once, and starts it no more.
    void leaveSilent(const std::shared_ptr<AudioClip>& clip, const std::string& why);

    std::unique_ptr<Device> device_;
    std::map<std::shared_ptr<AudioClip>, Buffer> clips_;
    std::set<std::shared_ptr<AudioClip>> unplayable_;  ///< Those whose file failed to open here, or the device refused.
    std::set<std::shared_ptr<AudioClip>> damaged_;     ///< Those found damaged here, which the loader thought whole.
    std::map<std::uint64_t, Playing> playing_;         ///< By the handle of the source.
};

}  // namespace velzar::sound
