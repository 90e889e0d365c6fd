#pragma once

#include "engine/particles/spread.hpp"
#include "engine/prop.hpp"

namespace engine {

class ParticleSystem;

/// A source of particles for the system that holds it. It is a prop so that it can be moved or follow
/// another, but lies in no layer.
class ParticleEmitter : public Prop {
public:
    explicit ParticleEmitter(Engine& engine);

    Spread<int> emission{1};  ///< Particles at a time.
    Spread<float> speed;      ///< At birth, in any direction.
    Rect area;                ///< Where particles are born, counted from the emitter.

    virtual void start() { isRunning_ = true; }
    void stop() { isRunning_ = false; }
    bool isDisposed() const { return isDisposed_; }

    /// One step's births.
    void feed(ParticleSystem& system);

    void dispose() override;

protected:
    virtual void update(ParticleSystem& system, Vec2 position) = 0;
    void emitAt(ParticleSystem& system, Vec2 position);

    Random& random_;

private:
    bool isRunning_ = false;
    bool isDisposed_ = false;
};

/// Emits in its first step, and again after every interval.
class TimedEmitter final : public ParticleEmitter {
public:
    TimedEmitter(Engine& engine, Spread<float> intervalSeconds)
        : ParticleEmitter(engine), interval_(intervalSeconds) {}

private:
    void update(ParticleSystem& system, Vec2 position) override;

    Spread<float> interval_;
    int stepsLeft_ = 0;
};

/// Emits at even distances along the way it has moved since its start, however fast it goes.
class DistanceEmitter final : public ParticleEmitter {
public:
    /// `spacing` is above 0.
    DistanceEmitter(Engine& engine, float spacing) : ParticleEmitter(engine), spacing_(spacing) {}

    void start() override;

private:
    void update(ParticleSystem& system, Vec2 position) override;

    float spacing_;
    Vec2 lastEmission_;
};

}  // namespace engine
