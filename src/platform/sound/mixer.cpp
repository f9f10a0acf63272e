#include "platform/sound/mixer.hpp"

#include <algorithm>

#include <fmt/core.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"

namespace velzar::sound {
namespace {

constexpr float longestDecodedClip = 12;  ///< Seconds. A longer one is music, and is streamed.
/// Twelve seconds at 48 kHz. A clip of more frames at a higher rate is streamed too: decoding it whole would hold up
/// the frame that starts it as long as decoding a tune does.
constexpr std::int64_t mostDecodedFrames = 12 * 48000;
constexpr float highestPitch = 64;

/// Looking for a device, the sound libraries print a screenful about each one that is not there.
ALCdevice* openSpeakersQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

std::vector<ALCint> attributesFor(Output output) {
    // There are no effects to send to, and each send takes memory in every voice.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE,
                                   ALC_MAX_AUXILIARY_SENDS, 0};
    if (output == Output::loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, Mixer::loopbackRate});
    }
    attributes.push_back(0);
    return attributes;
}

/// NaN gives 0.
float limited(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

/// Falls with the inverse of the distance, as in the open air, but reaches silence.
float attenuation(const AudioSource& source, float away) {
    if (away <= source.minDistance) return 1;
    return source.minDistance / away *
           limited(ratioOrZero(source.maxDistance - away, source.maxDistance - source.minDistance), 1);
}

VoiceSettings settingsOf(const AudioSource& source, const Camera* listener) {
    VoiceSettings settings{limited(source.volume, 1), limited(source.pitch, highestPitch), source.loop};
    if (source.spatial && listener) {
        const SceneObject& ears = listener->object();
        const Vec3 offset = ears.inverseTransformDirection(source.object().position() - ears.position());
        settings.gain *= limited(attenuation(source, length(offset)), 1);
        // Two speakers have no behind, and a source that brushes past should not leap from one to the other.
        if (isFinite(offset)) settings.direction = {offset.x, 0, std::abs(offset.z) + 2};
    }
    return settings;
}

}  // namespace

class Mixer::Device {
public:
    explicit Device(Output output)
        : device_(output == Output::speakers ? openSpeakersQuietly() : alcLoopbackOpenDeviceSOFT(nullptr)),
          context_(device_ ? alcCreateContext(device_, attributesFor(output).data()) : nullptr) {
        if (!works()) return;
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context_) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool works() const { return context_ != nullptr; }
    void render(std::span<Vec2> frames) {
        alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(frames.size()));
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

Mixer::Mixer(Output output) : device_(std::make_unique<Device>(output)) {
    if (!device_->works()) Log::warning("There is no sound device: the game is silent");
}

Mixer::~Mixer() = default;

void Mixer::prepare() {
    if (!device_->works()) return;
    for (const auto& [name, clip] : assets().sounds()) {
        // Starting a voice decodes a short clip, and opens music now and not in the middle of a race.
        start(clip);
    }
}

void Mixer::update() {
    if (!device_->works()) return;
    const Camera* listener = mainCamera();
    for (auto& [id, playing] : playing_) playing.seen = false;
    scene().forEachActive<AudioSource>([&](const AudioSource& source) {
        if (!source.isSounding()) return;
        Playing& playing = playing_[AnyHandle(&source).id()];
        if (!playing.started || playing.startCount != source.startCount())
            playing = {start(source.clip), source.startCount(), true};
        if (playing.voice) {
            try {
                playing.voice->update(settingsOf(source, listener));
                if (playing.voice->metDamage()) reportDamage(source.clip);
            } catch (const Refused& refused) {
                playing.voice.reset();
                leaveSilent(source.clip, fmt::format("{}: {}", source.clip->name, refused.what()));
            } catch (const DataError& error) {
                playing.voice.reset();
                leaveSilent(source.clip, error.what());
            }
        }
        playing.seen = true;
    });
    std::erase_if(playing_, [](const auto& entry) { return !entry.second.seen; });
}

std::vector<Vec2> Mixer::render(int frames) {
    std::vector<Vec2> samples(frames);
    device_->render(samples);
    return samples;
}

const Buffer& Mixer::decoded(const std::shared_ptr<AudioClip>& clip) {
    if (const auto found = clips_.find(clip); found != clips_.end()) return found->second;
    OggReader reader(*clip);
    const std::vector<std::int16_t> samples = reader.readAll();
    if (reader.metDamage()) reportDamage(clip);
    return clips_.try_emplace(clip, reader, samples).first->second;
}

std::unique_ptr<Voice> Mixer::start(const std::shared_ptr<AudioClip>& clip) {
    if (clip->decodes == AudioClip::Decodes::nothing || unplayable_.contains(clip)) return nullptr;
    try {
        if (clip->length > longestDecodedClip || clip->frames > mostDecodedFrames) {
            return std::make_unique<Voice>(OggReader(*clip));
        }
        return std::make_unique<Voice>(decoded(clip));
    } catch (const DataError& error) {
        // Its file has changed since it was loaded and checked, or while it was decoded. Music is opened again at each
        // start.
        leaveSilent(clip, error.what());
    } catch (const Refused& refused) {
        leaveSilent(clip, fmt::format("{}: {}", clip->name, refused.what()));
    }
    return nullptr;
}

void Mixer::leaveSilent(const std::shared_ptr<AudioClip>& clip, const std::string& why) {
    if (unplayable_.insert(clip).second) Log::warning(why + ": it is left silent");
}

void Mixer::reportDamage(const std::shared_ptr<AudioClip>& clip) {
    // Pages whose checksums hold but whose sound does not decode. A file changed since it was loaded is named by the
    // reader as changed, unless its size and time of modification were put back.
    if (clip->decodes == AudioClip::Decodes::whole && damaged_.insert(clip).second) {
        Log::warning(clip->name + ": damaged: what cannot be decoded is left out");
    }
}

}  // namespace velzar::sound
