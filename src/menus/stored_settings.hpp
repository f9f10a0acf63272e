// The keys under which the player's settings outlast the run.
#pragma once

#include <string_view>

namespace velzar {

struct DispatchState;

namespace StoredKey {

// Floats that the start-up restores.
inline constexpr std::string_view camera = "menu.camera";
inline constexpr std::string_view ghost = "menu.ghost";
inline constexpr std::string_view inputPreset = "menu.inputpreset";
inline constexpr std::string_view gfxPreset = "menu.gfxpreset";
inline constexpr std::string_view gfxPost = "menu.gfxpost";
inline constexpr std::string_view gfxBlur = "menu.gfxblur";
inline constexpr std::string_view autoAccel = "menu.autoaccel";
inline constexpr std::string_view sfxVolume = "menu.sfxvolume";
inline constexpr std::string_view musicVolume = "menu.musicvolume";
inline constexpr std::string_view lights = "menu.lights";
inline constexpr std::string_view fps = "menu.fps";

// Floats that are only written.
inline constexpr std::string_view particles = "menu.particles";
inline constexpr std::string_view props = "menu.props";
inline constexpr std::string_view musicTrack = "menu.musictrack";
inline constexpr std::string_view blur = "menu.blur";
inline constexpr std::string_view video = "menu.video";
inline constexpr std::string_view sky = "menu.sky";

// These survive a reset.
inline constexpr std::string_view country = "menu.country";
inline constexpr std::string_view subdivision = "menu.country.subdivision";
inline constexpr std::string_view ghostVersion = "ghost.local.version";  ///< Ghosts with another stamp do not count.

}  // namespace StoredKey

/// Writes and saves it as the player's own choice.
void storeSetting(DispatchState& dispatch, std::string_view key, float value);

}  // namespace velzar
