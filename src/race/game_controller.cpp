// Small services that all of the game controller's topics use.
#include "race/game_controller.hpp"

#include "core/logging.hpp"

namespace velzar {

void VEdevodovGameController::log(std::string_view message) const {
    GUtils::log(GUtils::typeNamePref(*this).append(message));
}

void VEdevodovGameController::log(std::string_view message, std::string_view what) const {
    const std::string prefix = GUtils::typeNamePref(*this);
    // Both strings carry the prefix, so equal `what` texts from differently named controller types
    // stay apart.
    GUtils::logRepeating(GUtils::DEBUG, prefix + std::string(message), prefix + std::string(what));
}

void VEdevodovGameController::playEffect(Handle<AudioSource> sound, float volume) {
    if (!sound) return;
    // Set before `play`, so that the sound does not start at its previous level.
    sfxSetVolume(sound, volume);
    sound->play();
}

void VEdevodovGameController::playCheckpointSound() {
    // In the intro run `playEffect` alone would still start the source, only silently.
    if (!race.intro) playEffect(sounds.checkpointSound, sounds.checkpointSoundVolume);
}

void VEdevodovGameController::DebugWatch() const {
    // Nothing reads this local; a debugger stopped here can show it.
    [[maybe_unused]] const std::string callers = GUtils::stackTrace(2);
}

void VEdevodovGameController::DebugWatch(int line) const {
    [[maybe_unused]] const std::string place = GUtils::intToSer(line);
}

}  // namespace velzar
