/*
 * Starts a source and moves its clock on. A delay is a negative position that climbs to 0, and
 * from there the position runs through the clip at the rate of `pitch`.
 */
#include "engine/audio.hpp"

#include <algorithm>

#include "engine/scene_object.hpp"

namespace velzar {

void AudioSource::playDelayed(float seconds) {
    if (!clip || !isActiveAndEnabled()) return;
    started_ = clip;
    position_ = seconds > 0 ? -seconds : 0;
    playing_ = true;
    // Keeps `advance` from starting it a second time on activation.
    wasActive_ = true;
    ++startCount_;
}

void AudioSource::advance(float deltaTime) {
    const bool active = isActiveAndEnabled();
    if (active && !wasActive_ && playOnActivation) play();
    wasActive_ = active;
    // Makes a stop by a change of clip final: putting the old clip back does not resume it.
    playing_ = active && isPlaying();
    if (!playing_) return;

    if (position_ < 0) {
        position_ = std::min(position_ + deltaTime, 0.0f);
    } else if (position_ < clip->length) {
        position_ += deltaTime * std::max(0.0f, pitch);
    } else if (loop) {
        position_ = 0;
    } else {
        playing_ = false;
    }
}

}  // namespace velzar
