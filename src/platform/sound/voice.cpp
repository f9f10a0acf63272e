#include "platform/sound/voice.hpp"

#include <algorithm>

#include <AL/al.h>
#include <AL/alext.h>
#include <fmt/core.h>

namespace velzar::sound {
namespace {

// A stream runs about a second ahead, and catches up in steps that are small enough to go unnoticed in a frame.
constexpr std::size_t buffersAhead = 12;
constexpr int buffersPerUpdate = 2;

/// A buffer holds as long as 4096 frames at 48 kHz play for, at the rate and the pitch that it plays at, so that a
/// stream of a high rate or pitch is as far ahead, and catches up as fast, as one of 48 kHz. It holds no more than at
/// eight times that speed, which the resampler leaves barely heard on a device of 44.1 kHz, so that what one frame
/// decodes stays bounded.
std::size_t framesPerBuffer(long rate, float pitch) {
    constexpr double frames = 4096;
    const double speed = std::clamp(static_cast<double>(rate) * std::max(pitch, 1.0f) / 48000, 1.0, 8.0);
    return static_cast<std::size_t>(frames * speed);
}

/// The first of OpenAL Soft's band-limited resamplers. Simpler ones alias badly at an engine's highest pitches.
constexpr ALint bandLimitedResampler = 3;

ALint stateOf(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Buffer::Buffer(const OggReader& format, std::span<const std::int16_t> samples) {
    const long rate = format.sampleRate();
    alGetError();  // Errors are kept until they are asked for, and one may be left from elsewhere.
    alGenBuffers(1, &name_);
    // The library is the judge of a rate. One of 2^31 Hz or more, which the file's 32 bits can give, arrives negative,
    // and is refused with the others that it does not take.
    alBufferData(name_, format.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), static_cast<ALsizei>(rate));
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        alDeleteBuffers(1, &name_);
        throw Refused(fmt::format("the sound device refuses its sound at {} Hz ({})", rate, alGetString(error)));
    }
}

Buffer::~Buffer() {
    alDeleteBuffers(1, &name_);
}

Voice::Voice() {
    alGenSources(1, &source_);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
        alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT,
                  std::min(bandLimitedResampler, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1));
    }
}

Voice::Voice(const Buffer& wholeClip) : Voice() {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(wholeClip.name()));
}

Voice::Voice(OggReader stream) : Voice() {
    stream_ = std::move(stream);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
}

void Voice::update(const VoiceSettings& settings) {
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    if (stream_) return feedStream(settings);
    alSourcei(source_, AL_LOOPING, settings.loop);
    if (!started_) alSourcePlay(source_);
    started_ = true;
}

void Voice::feedStream(const VoiceSettings& settings) {
    // It also stops when it runs dry in a stall. Everything queued then counts as played.
    const bool stopped = stateOf(source_, AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = stateOf(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source_, 1, &name);
        queued_.pop_front();
    }
    for (int i = 0; i < buffersPerUpdate && queued_.size() < buffersAhead; ++i) {
        const std::vector<std::int16_t> samples =
            stream_->read(framesPerBuffer(stream_->sampleRate(), settings.pitch), settings.loop);
        if (samples.empty()) break;
        const ALuint name = queued_.emplace_back(*stream_, samples).name();
        alSourceQueueBuffers(source_, 1, &name);
    }
    if (stopped && !queued_.empty()) alSourcePlay(source_);
}

}  // namespace velzar::sound
