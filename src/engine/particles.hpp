// Particle systems: simulated here, drawn by the platform as quads that face the camera.
#pragma once

#include <span>

#include "engine/random.hpp"
#include "engine/renderers.hpp"

namespace velzar {

struct Particle {
    Vec3 position;  ///< In the world, or in the object's space when the system is not `worldSpace`.
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;  ///< Metres across, now.
    float roll = 0;  ///< Degrees.
    Color birthColor;
    Color color;  ///< Now.
};

/// Emits from a box, along its object's +z.
class ParticleSystem final : public Renderer {
public:
    bool playOnActivation = true;
    bool looping = true;
    float duration = 5;  ///< Seconds of emission, when not looping.
    bool worldSpace = true;
    int maxParticles = 200;

    bool emissionEnabled = true;
    float emissionRate = 10;  ///< Particles a second.
    Vec3 shapePosition;       ///< The box, in the object's space.
    Vec3 shapeScale;
    float spreadAngle = 0;  ///< Degrees by which the direction can stray.

    float startLifetime = 1;  ///< Seconds.
    float startSpeed = 1;
    float startSize = 1;
    float endSize = 1;
    Color startColor = Colors::white;
    Color endTint = Colors::white.withAlpha(0);  ///< The colour is multiplied by this at the end of a life.
    float fadeIn = 0;                            ///< The share of a life over which the opacity rises.
    Vec3 forceOverLifetime;                      ///< Metres a second squared, in the object's axes.
    float gravity = 0;                           ///< The same, down in the world.

    void play();
    /// Ends the emission. Living particles go on.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    std::span<const Particle> particles() const { return particles_; }

    /// The engine calls it at the end of each frame, active or not. Deactivation clears the particles.
    void advance(float deltaTime, RandomSequence& random);

private:
    void age(float deltaTime);
    void emit(float deltaTime, RandomSequence& random);
    Particle newParticle(RandomSequence& random) const;
    void shade(Particle& particle) const;

    std::vector<Particle> particles_;
    Vec3 lastPosition_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that is left over from earlier frames.
    bool playing_ = false;
    bool wasActive_ = false;

    VELZAR_FIELDS(ParticleSystem, (Renderer),
                  (playOnActivation, looping, duration, worldSpace, maxParticles, emissionEnabled, emissionRate,
                   shapePosition, shapeScale, spreadAngle, startLifetime, startSpeed, startSize, endSize, startColor,
                   endTint, fadeIn, forceOverLifetime, gravity),
                  ())
};

}  // namespace velzar
