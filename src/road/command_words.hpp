// The words of the track command language, which two interpreters read: the road's while it places props, and the game
// controller's as the rider passes.
#pragma once

#include <array>
#include <string_view>

namespace velzar::GUtilsScript {
struct Status;
}

namespace velzar::TrackCommands {

/// A word's id is its position. Both tables register all of them in this order, so that the controller can run what the
/// road has compiled.
// clang-format off
inline constexpr std::array<std::string_view, 59> words{
    "var", "get", "set", "value",
    "if", "ifnot", "and", "andnot", "or", "ornot", "is", "isnot", "else", "endif",
    "hour", "notification", "notify", "mux", "credits", "nitroff",
    "floor.transition", "floor.transition.reset", "floortexture", "floor.texture",
    "dust.lighting", "dust.lighting.reset", "dust.density", "dust.density.reset", "dust.life", "dust.life.reset",
    "dust.color.r", "dust.color.g", "dust.color.b", "dust.color.a", "dust.color.reset",
    "dust.position.x", "dust.position.y", "dust.position.z", "dust.position.reset",
    "dust.scale.x", "dust.scale.y", "dust.scale.z", "dust.scale.reset",
    "fog.color.r", "fog.color.g", "fog.color.b", "fog.color.a", "fog.color.reset",
    "fog.near", "fog.near.reset", "fog.far", "fog.far.reset",
    "checkpoint", "goal",
    "inpipelinestep", "enable.inpipelinemask", "cancel", "laydown.autorotation", "repeat",
};
// clang-format on

struct KnownCommand {
    std::string_view word;
    std::string_view owner;
};

/// Words that neither interpreter reports as unknown, even when it does not perform them.
inline constexpr std::array<KnownCommand, 15> knownCommandsTypes{{
    {"floortexture", "GameController"},
    {"checkpoint", "GameController"},
    {"repeat", "3DArea.prop"},
    {"cancel", "3DArea.prop"},
    {"if", "Generic"},
    {"ifnot", "Generic"},
    {"and", "Generic"},
    {"andnot", "Generic"},
    {"or", "Generic"},
    {"ornot", "Generic"},
    {"is", "Generic"},
    {"isnot", "Generic"},
    {"else", "Generic"},
    {"endif", "Generic"},
    {"", "NOP"},
}};

bool isKnownCommand(std::string_view command);

/// Ends the registration and logs the counts under the type name of `status.instance`. Returns the number of handlers,
/// or -1 when it is not the number of words.
int finishTable(GUtilsScript::Status& status);

}  // namespace velzar::TrackCommands
