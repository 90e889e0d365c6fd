/*
 * Decides in which steps and at which points particles are born. `feed` hands the emitter's world
 * position to the subclass's `update`, which counts down steps or measures the way moved and then
 * calls `emitAt` to draw a count and scatter that many particles over `area`.
 */
#include "engine/particles/particle-emitter.hpp"

#include "engine/engine.hpp"
#include "engine/particles/particle-system.hpp"

namespace engine {

ParticleEmitter::ParticleEmitter(Engine& engine) : Prop(engine), random_(engine.scenery) {}

void ParticleEmitter::feed(ParticleSystem& system) {
    if (isRunning_ && !isDisposed_) update(system, worldTransform().origin);
}

void ParticleEmitter::emitAt(ParticleSystem& system, Vec2 position) {
    for (int left = emission.draw(random_); left > 0; --left) {
        const Vec2 offset{random_.real(area.min.x, area.max.x), random_.real(area.min.y, area.max.y)};
        system.emit(position + offset, randomVector(random_, speed));
    }
}

void ParticleEmitter::dispose() {
    isDisposed_ = true;
    Prop::dispose();
}

void TimedEmitter::update(ParticleSystem& system, Vec2 position) {
    if (--stepsLeft_ > 0) return;
    emitAt(system, position);
    stepsLeft_ = stepsIn(interval_.draw(random_));
}

void DistanceEmitter::start() {
    ParticleEmitter::start();
    lastEmission_ = worldTransform().origin;
}

void DistanceEmitter::update(ParticleSystem& system, Vec2 position) {
    const Vec2 way = position - lastEmission_;
    const float distance = std::hypot(way.x, way.y);
    // With a spacing of 10 and 25 units moved, births fall at 10 and 20, and the remaining 5 count
    // towards the next step.
    for (int left = static_cast<int>(distance / spacing_); left > 0; --left) {
        lastEmission_ = lastEmission_ + way * (spacing_ / distance);
        emitAt(system, lastEmission_);
    }
}

}  // namespace engine
