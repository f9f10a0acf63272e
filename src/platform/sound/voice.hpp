// One playing of a clip. Like a buffer, it needs the mixer's OpenAL context for as long as it lives.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/maths.hpp"
#include "platform/sound/ogg_reader.hpp"

namespace velzar::sound {

/// Why the sound device will not take a clip's sound, such as its sample rate. It names no file.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decoded sound in OpenAL's keeping.
class Buffer {
public:
    /// Throws `Refused`.
    Buffer(const OggReader& format, std::span<const std::int16_t> samples);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction;  ///< From the listener, in its own axes. Zero sits in the middle.
};

/// It starts with the first `update`.
class Voice {
public:
    explicit Voice(const Buffer& wholeClip);
    explicit Voice(OggReader stream);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Throws `Refused` for music that the device will not take, and `DataError` for music whose file has changed.
    void update(const VoiceSettings& settings);
    /// Whether the music that it streams has met a part that does not decode.
    bool metDamage() const { return stream_ && stream_->metDamage(); }

private:
    Voice();
    void feedStream(const VoiceSettings& settings);

    unsigned source_ = 0;
    bool started_ = false;
    std::optional<OggReader> stream_;
    std::deque<Buffer> queued_;
};

}  // namespace velzar::sound
