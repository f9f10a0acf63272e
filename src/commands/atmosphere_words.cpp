// The words that change the look of a stretch of road: hour, floor, dust and fog.
#include <fmt/core.h>

#include "commands/words.hpp"
#include "core/logging.hpp"
#include "race/game_controller.hpp"

namespace velzar::ControllerCommands {
namespace {

using GUtils::floatText;
using GUtils::textOf;

// Pairs the last letter of a colour word with the component it writes, so that one loop can make a
// word for each.
struct Channel {
    char letter;
    float Color::*value;
};
constexpr std::array<Channel, 4> channels{{{'r', &Color::r}, {'g', &Color::g}, {'b', &Color::b}, {'a', &Color::a}}};

std::string valueText(auto value) {
    return textOf(value);
}
std::string valueText(Color value) {
    return fmt::format("RGBA({}, {}, {}, {})", floatText(value.r), floatText(value.g), floatText(value.b),
                       floatText(value.a));
}

void logSet(std::string_view field, auto value) {
    logChange(fmt::format("+set this.{} as {}", field, valueText(value)));
}

void logReset(std::string_view field, auto value) {
    logChange(fmt::format("+reset this.{} as default value {}", field, valueText(value)));
}

/// A word that needs a number. What it sets feeds filters that would never recover from a NaN.
Meaning withNumber(std::function<void(VEdevodovGameController&, float)> apply) {
    // The closure owns `apply`, since the meaning is run long after this function returns. When
    // the argument is not finite, `apply` is not called and the setting keeps its former value.
    return {[apply = std::move(apply)](const Call& call) {
        const float number = GUtilsScript::getArgFloat(call.args);
        if (std::isfinite(number)) {
            apply(call.game, number);
        } else {
            reportArgument(call, "a number");
        }
    }};
}

// The offset depends on z, so the hour is solved for the place where the rider is now, and the day
// moves on from there.
void setHour(VEdevodovGameController& game, float hour) {
    DayNightState& day = game.dayNight;
    day.dayNightOffset = game.calcDayNightOffset(hour, day.dayNightHourDelta, game.getPosition().z, day.dayNightFactor);
    logChange(
        fmt::format("+set dayhour as {} so this.dayNightOffset as {}", floatText(hour), floatText(day.dayNightOffset)));
}

void setFloorTransition(const Call& call, float seconds) {
    call.game.floorBlend.floorMaterialRTCameraTransitionSpeed = seconds;
    logSet("floorMaterialRTCameraTransitionSpeed", seconds);
}

void setFloorTexture(const Call& call) {
    const auto textures = std::ssize(call.game.floorBlend.floorAlternativeTextures);
    // With 3 textures the valid numbers are 0 to 2. With none, no number passes, hence the second
    // message. `readInt` turns away text that holds no integer, whatever `argi` says.
    if (!GUtils::readInt(call.args) || call.argi < 0 || call.argi >= textures) {
        reportArgument(call, textures > 0 ? fmt::format("the number of a floor texture, 0 to {}", textures - 1)
                                          : "a floor texture, and there is none");
    }
    const bool begun = call.game.performFloorChange(call.argi);
    logChange(fmt::format("+set floor.texture as {} with result of {}", call.argi, textOf(begun)));
}

void addFloorWords(Meanings& meanings) {
    meanings["floor.transition"] = {[](const Call& call) {
        float seconds = GUtilsScript::getArgFloat(call.args);
        // Put right here, where its place is known: the blend would reset it each time that it begins, and could not
        // say where it was written. A long one the blend shortens to its longest.
        // The number reader gives NaN for what is no number, and an infinity for "Infinity", its text form: as for
        // the other words that take a number, neither is one, and an endless blend is no time either.
        if (!std::isfinite(seconds) || seconds <= 0) {
            // An argument of 0 or -2 is a number but no usable time, while NaN and infinity are
            // reported as no number; the last argument tells the writer what value is used
            // instead.
            reportArgument(call, std::isfinite(seconds) ? "a number of seconds above 0" : "a number",
                           "reset to " + floatText(FloorBlendState::defaultSpeed));
            seconds = FloorBlendState::defaultSpeed;
        }
        setFloorTransition(call, seconds);
    }};
    meanings["floor.transition.reset"] = {[](const Call& call) { setFloorTransition(call, 1); }};
    // Both spellings get the same meaning, and the missing integer of -1 lies below the first
    // valid texture number.
    meanings["floortexture"] = meanings["floor.texture"] = {.perform = setFloorTexture, .missingInteger = -1};
}

/// One of the dust's settings: the word that sets its working copy, and the value that `word.reset` puts back.
template <class T>
struct DustWord {
    std::string word;
    std::string field;
    // Pointers to members, not to values, so that a word acts on the settings of whichever game
    // the call brings.
    T DustSettings::*working;
    T DustSettings::*configured;
};

// Adds `word.reset` for a whole setting, so a vector or a colour has one reset rather than one for
// each component.
template <class T>
void addReset(Meanings& meanings, const DustWord<T>& dust) {
    // The closure copies `dust` because the caller's DustWord is a temporary that is gone when the
    // word runs.
    meanings[dust.word + ".reset"] = {[dust](const Call& call) {
        DustSettings& settings = call.game.dustSettings;
        // Assigns from right to left: the configured value goes into the working copy, then into
        // `value` for the log. No word here writes the configured one.
        const T value = settings.*dust.working = settings.*dust.configured;
        if constexpr (std::same_as<T, Color>) {
            logChange(fmt::format("+reset this.{} as {}", dust.field, valueText(value)));
        } else {
            logReset(dust.field, value);
        }
    }};
}

void addDustFlag(Meanings& meanings, const DustWord<bool>& dust) {
    meanings[dust.word] = {[dust](const Call& call) {
        // Anything else reads as false.
        if (GUtils::parseBool(call.args, false) != GUtils::parseBool(call.args, true)) {
            reportArgument(call, "true or false");
        }
        logSet(dust.field, call.game.dustSettings.*dust.working = GUtilsScript::getArgBool(call.args));
    }};
    addReset(meanings, dust);
}

void addDustNumber(Meanings& meanings, const DustWord<float>& dust) {
    meanings[dust.word] = withNumber([dust](VEdevodovGameController& game, float number) {
        logSet(dust.field, game.dustSettings.*dust.working = number);
    });
    addReset(meanings, dust);
}

void addDustVector(Meanings& meanings, const DustWord<Vec3>& dust) {
    for (int axis = 0; axis < 3; ++axis) {
        // The braces make a string of two characters, such as ".y". With parentheses the dot would
        // be taken as a count, and the string would hold 46 letters.
        const std::string suffix{'.', "xyz"[axis]};
        meanings[dust.word + suffix] = withNumber([=](VEdevodovGameController& game, float number) {
            logSet(dust.field + suffix, (game.dustSettings.*dust.working)[axis] = number);
        });
    }
    addReset(meanings, dust);
}

void addDustColor(Meanings& meanings, const DustWord<Color>& dust) {
    for (const Channel channel : channels) {
        const std::string suffix{'.', channel.letter};
        meanings[dust.word + suffix] = withNumber([=](VEdevodovGameController& game, float number) {
            logSet(dust.field + suffix, (game.dustSettings.*dust.working).*channel.value = number);
        });
    }
    addReset(meanings, dust);
}

// Each row gives the word, the field name for the log, the working copy and the configured value,
// in the order of DustWord's members.
void addDustWords(Meanings& meanings) {
    using S = DustSettings;
    addDustFlag(meanings, {"dust.lighting", "tmp_dustParticlesApplyLight", &S::tmp_dustParticlesApplyLight,
                           &S::dustParticlesApplyLight});
    addDustNumber(meanings, {"dust.density", "tmp_dustParticleDensityMultiplier", &S::tmp_dustParticleDensityMultiplier,
                             &S::dustParticleDensityMultiplier});
    addDustNumber(meanings, {"dust.life", "tmp_dustParticlesLifeTimeMultiplier",
                             &S::tmp_dustParticlesLifeTimeMultiplier, &S::dustParticlesLifeTimeMultiplier});
    addDustColor(meanings,
                 {"dust.color", "tmp_dustParticlesColor", &S::tmp_dustParticlesColor, &S::dustParticlesColor});
    addDustVector(meanings, {"dust.position", "tmp_dustParticleShapePosition", &S::tmp_dustParticleShapePosition,
                             &S::dustParticleShapePosition});
    addDustVector(meanings, {"dust.scale", "tmp_dustParticleShapeScale", &S::tmp_dustParticleShapeScale,
                             &S::dustParticleShapeScale});
}

// `field` is captured as a bare pointer, so it must be text that lasts, as the literals passed
// below do. The reset writes 1.
void addFogDistance(Meanings& meanings, const std::string& word, const char* field, float FogState::*factor) {
    meanings[word] =
        withNumber([=](VEdevodovGameController& game, float number) { logSet(field, game.fog.*factor = number); });
    meanings[word + ".reset"] = {[=](const Call& call) { logReset(field, call.game.fog.*factor = 1); }};
}

void addFogWords(Meanings& meanings) {
    for (const Channel channel : channels) {
        meanings[std::string("fog.color.") + channel.letter] =
            withNumber([channel](VEdevodovGameController& game, float number) {
                // One channel is enough to turn the override on; the channels not yet named show
                // whatever `fogColorValue` already holds.
                game.fog.fogColorValue.*channel.value = number;
                game.fog.fogColorOverride = true;
                logChange(fmt::format("+set fog.color.{0}/fogColorValue.{0} as {1} and fog.color.enable as True",
                                      channel.letter, floatText(number)));
            });
    }
    meanings["fog.color.reset"] = {[](const Call& call) {
        // Only the switch goes off. The colour keeps its channels, and the next `fog.color` word
        // brings them back with its own change.
        call.game.fog.fogColorOverride = false;
        logChange("+reset fog.color.enable as default value False");
    }};
    addFogDistance(meanings, "fog.near", "fogNearFactorMultiplier", &FogState::fogNearFactorMultiplier);
    addFogDistance(meanings, "fog.far", "fogFarFactorMultiplier", &FogState::fogFarFactorMultiplier);
}

}  // namespace

void addAtmosphereWords(Meanings& meanings) {
    meanings["hour"] = withNumber(setHour);
    addFloorWords(meanings);
    addDustWords(meanings);
    addFogWords(meanings);
}

}  // namespace velzar::ControllerCommands
