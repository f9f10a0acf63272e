/*
 * Simulates one emitter's particles frame by frame: `advance` ages the existing ones, then emits
 * new ones, and `shade` derives size and colour from age for both. `worldSpace` decides whether
 * positions and velocities are kept in the world's space or the object's. All randomness comes
 * from the caller's sequence, so changing the order of draws changes the result.
 */
#include "engine/particles.hpp"

#include <algorithm>

#include "engine/scene_object.hpp"

namespace velzar {
namespace {

/// An emitter that moves further in one frame has jumped, and leaves no trail on the way.
constexpr float longestTrail = 20;

/// Uniform in the cube from -0.5 to 0.5.
Vec3 randomInCube(RandomSequence& random) {
    // Separate statements fix the order of the draws, which function arguments would leave open.
    const float x = random.next();
    const float y = random.next();
    const float z = random.next();
    return Vec3(x, y, z) - 0.5f;
}

}  // namespace

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleSystem::advance(float deltaTime, RandomSequence& random) {
    if (!isActiveAndEnabled()) {
        if (wasActive_) stop();
        wasActive_ = false;
        particles_.clear();
        return;
    }
    const Vec3 position = object().position();
    if (!wasActive_ && playOnActivation) play();
    // The negated test also treats a NaN distance as a jump.
    if (!wasActive_ || !(distance(position, lastPosition_) < longestTrail)) lastPosition_ = position;
    wasActive_ = true;

    // Ageing comes first because `emit` already gives newborns their age within this frame.
    age(deltaTime);
    if (playing_ && emissionEnabled) emit(deltaTime, random);
    lastPosition_ = position;
    elapsed_ += deltaTime;
    if (!looping && elapsed_ >= duration) stop();
}

void ParticleSystem::age(float deltaTime) {
    const Vec3 fall = -axisUp * gravity;
    // The force is given in the object's axes and gravity in the world's; each is turned into the
    // space of the particles.
    const Vec3 acceleration = worldSpace ? object().transformDirection(forceOverLifetime) + fall
                                         : forceOverLifetime + object().inverseTransformDirection(fall);
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age + deltaTime >= particle.lifetime; });
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity += acceleration * deltaTime;
        particle.position += particle.velocity * deltaTime;
        shade(particle);
    }
}

void ParticleSystem::emit(float deltaTime, RandomSequence& random) {
    // The negated comparisons reject NaN too, and a positive lifetime keeps `shade` from dividing
    // by zero.
    if (!(emissionRate > 0) || !std::isfinite(emissionRate) || !(startLifetime > 0)) return;
    owed_ += emissionRate * deltaTime;
    const int count = std::min(toInt(owed_), std::max(maxParticles, 0) - static_cast<int>(particles_.size()));
    // Carries the fraction over: at 100 a second and 0.016 s, 1.6 owed gives one particle and
    // leaves 0.6. Whole particles refused by `maxParticles` are dropped, not saved for a later
    // burst.
    owed_ -= std::floor(owed_);

    for (int i = 0; i < count; ++i) {
        // Born at different moments of the frame, or a fast emitter would leave clumps.
        Particle particle = newParticle(random);
        particle.age = random.next() * std::min(deltaTime, startLifetime);
        particle.position += particle.velocity * particle.age;
        // Spreads births along the emitter's path: age 0 is at the present position, age
        // `deltaTime` at the last one. `advance` must therefore update `lastPosition_` after this.
        if (worldSpace) particle.position += (lastPosition_ - object().position()) * (particle.age / deltaTime);
        shade(particle);
        particles_.push_back(particle);
    }
}

Particle ParticleSystem::newParticle(RandomSequence& random) const {
    Particle particle{.lifetime = startLifetime, .birthColor = startColor};
    particle.position = shapePosition + randomInCube(random) * shapeScale;
    const Vec3 stray = randomInCube(random);
    // The stray runs from -0.5 to 0.5, so doubling it gives up to `spreadAngle` either way.
    particle.velocity = fromEuler(2 * spreadAngle * Vec3(stray.x, stray.y, 0)) * axisForward * startSpeed;
    particle.roll = stray.z * 360;
    if (worldSpace) {
        particle.position = object().transformPoint(particle.position);
        particle.velocity = object().transformDirection(particle.velocity);
    }
    return particle;
}

void ParticleSystem::shade(Particle& particle) const {
    const float share = particle.age / particle.lifetime;
    particle.size = lerpClamped(startSize, endSize, share);
    particle.color = particle.birthColor * lerpClamped(Colors::white, endTint, share);
    // At half of `fadeIn` the alpha is halved. A zero `fadeIn` never gets here, so nothing divides
    // by it.
    if (share < fadeIn) particle.color.a *= share / fadeIn;
}

}  // namespace velzar
