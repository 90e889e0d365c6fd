#pragma once

#include "engine/particles/particle-script.hpp"
#include "engine/particles/spread.hpp"
#include "engine/prop.hpp"

namespace engine {

class ParticleEmitter;

/// How particles behave. Any number of systems can share one.
struct ParticleState {
    Spread<float> lifetime;  ///< Seconds.
    Vec2 force;              ///< Layer units per second squared.
    ParticleScript init;     ///< Runs at a particle's birth.
    ParticleScript render;   ///< Runs in every step of its life, and pushes its sprite.
    int registers = 0;       ///< As many as the two scripts use.
};

/// Scripted particles drawn from the prop's deck. It takes all its memory when it is made, and cannot be
/// touched. The scripts run in the step, never in drawing, so a game is the same whether or not it is shown.
class ParticleSystem final : public Prop {
public:
    /// Holds `capacity` particles, at least 1, and as many sprites.
    ParticleSystem(Engine& engine, std::shared_ptr<const ParticleState> state, int capacity);

    /// If the root that it runs under is dropped, the system goes too, rather than hang frozen on screen.
    void start();
    /// Freezes the particles where they are.
    void stop() { stepper_.stop(); }
    /// The system runs its emitter. Once that is disposed, the system goes with its last particle.
    void setEmitter(std::shared_ptr<ParticleEmitter> emitter) { emitter_ = std::move(emitter); }

    /// A burst of resting particles, shown at once.
    void surge(int count, Vec2 position);
    /// One particle, shown when the step's scripts run. In a full system it replaces the oldest.
    void emit(Vec2 position, Vec2 velocity);

    std::size_t particleCount() const { return particles_.size() / rowLength_; }
    std::span<const ParticleSprite> sprites() const { return sprites_; }

    std::optional<Rect> bounds() const override { return std::nullopt; }
    void dispose() override;

private:
    void draw(DrawList& list, const Pen& pen) const override;

    std::span<float> particle(std::size_t index) { return {&particles_[index * rowLength_], rowLength_}; }
    void step();
    void moveParticles();
    void runRenderScript(std::size_t firstParticle);

    Random& random_;
    std::shared_ptr<const ParticleState> state_;
    std::size_t capacity_;
    std::size_t rowLength_;
    std::vector<float> particles_;  ///< Row after row, oldest first.
    std::vector<ParticleSprite> sprites_;
    std::shared_ptr<ParticleEmitter> emitter_;
    ActionHandle stepper_;
};

}  // namespace engine
