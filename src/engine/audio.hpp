// Sounds. The engine keeps the time of every source itself, so the game behaves the same without a sound device.
#pragma once

#include <cstdint>
#include <filesystem>

#include <boost/describe/enum.hpp>

#include "engine/asset.hpp"
#include "engine/component.hpp"
#include "engine/data_file.hpp"

namespace velzar {

struct AudioClip : Asset {
    /// What the loader found of its file. It has warned about the last two.
    enum class Decodes { whole, inPart, nothing };
    BOOST_DESCRIBE_NESTED_ENUM(Decodes, whole, inPart, nothing)

    std::filesystem::path file;  ///< Ogg Vorbis.
    float length = 0;            ///< Seconds at pitch 1.
    Decodes decodes = Decodes::whole;
    std::uintmax_t end = 0;     ///< Bytes: the end of the file's last page played, which is as far as the mixer reads.
    std::int64_t frames = 0;    ///< What the loader found up to `end`, which all of it should give.
    DataFile::Identity loaded;  ///< The file that the loader checked. The mixer plays no other.
};

class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  ///< Heard clamped to 0..1.
    float pitch = 1;
    bool loop = false;
    bool playOnActivation = false;  ///< Starts whenever its object becomes active, a clone included.
    bool spatial = false;           ///< Panned, and fading with its distance from the main camera.
    float minDistance = 5;          ///< Full volume within this.
    float maxDistance = 100;        ///< Silent beyond this.

    /// Starts from the beginning. Does nothing without a clip or on an inactive object.
    void play() { playDelayed(0); }
    void playDelayed(float seconds);
    void stop() { playing_ = false; }
    /// True during the delay too. Deactivation and a change of clip stop it.
    bool isPlaying() const { return playing_ && started_ == clip; }

    /// For the mixer: whether it should be heard now, and a number that changes with every start.
    bool isSounding() const { return isPlaying() && position_ >= 0; }
    std::uint32_t startCount() const { return startCount_; }

    /// The engine calls it at the end of each frame, active or not.
    void advance(float deltaTime);

private:
    std::shared_ptr<AudioClip> started_;
    float position_ = 0;  ///< Seconds into the clip; negative during the delay.
    std::uint32_t startCount_ = 0;
    bool playing_ = false;
    bool wasActive_ = false;

    VELZAR_FIELDS(AudioSource, (Component),
                  (clip, volume, pitch, loop, playOnActivation, spatial, minDistance, maxDistance), ())
};

}  // namespace velzar
