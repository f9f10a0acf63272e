/*
 * Hands the component types to `registerComponents` in a single call; a new engine component has
 * to join this list to be registered here.
 */
#include "engine/register_types.hpp"

#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/lighting.hpp"
#include "engine/particles.hpp"
#include "engine/type_of.hpp"
#include "engine/ui.hpp"

namespace velzar {

void registerEngineTypes() {
    registerComponents<Camera, CameraMaterial, Light, MeshFilter, MeshRenderer, ShadowCaster, SpriteRenderer, TextMesh,
                       ParticleSystem, AudioSource, UiRect, CanvasScaler, Text, Image, RawImage>();
}

}  // namespace velzar
