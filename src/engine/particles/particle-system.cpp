/*
 * Runs scripted particles, kept as rows of floats in one vector. A step ages and moves the living,
 * lets the emitter add newborns, and then rebuilds the sprites from scratch with the render
 * script. `draw` reads the finished sprites and changes nothing. Rows stay in order of birth,
 * which `emit` and `surge` both rely on.
 */
#include "engine/particles/particle-system.hpp"

#include "engine/engine.hpp"
#include "engine/particles/particle-emitter.hpp"

namespace engine {

// `state` has been moved from by the time the row length is worked out, so that reads `state_`,
// which must stay declared before `rowLength_`.
ParticleSystem::ParticleSystem(Engine& engine, std::shared_ptr<const ParticleState> state, int capacity)
    : Prop(engine),
      random_(engine.scenery),
      state_(std::move(state)),
      capacity_(static_cast<std::size_t>(capacity)),
      rowLength_(static_cast<std::size_t>(PARTICLE_SLOTS + state_->registers)) {
    particles_.reserve(capacity_ * rowLength_);
    sprites_.reserve(capacity_);
}

void ParticleSystem::start() {
    if (stepper_.isActive()) return;
    stepper_ = scope().everyStep([this] { step(); }).whenDropped([this] { dispose(); });
}

void ParticleSystem::surge(int count, Vec2 position) {
    const auto born = std::min(static_cast<std::size_t>(count), capacity_);
    for (std::size_t i = 0; i < born; ++i) emit(position, {});
    // Newborns are the last rows, even if older ones had to go: with 90 of 100 rows taken, a surge
    // of 20 drops 10, and its own begin at row 80.
    runRenderScript(particleCount() - born);
}

void ParticleSystem::emit(Vec2 position, Vec2 velocity) {
    if (particleCount() == capacity_) {
        // Making room before growing keeps the rows within the memory reserved at the start.
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(rowLength_));
    }
    // The new floats are zero, so age and registers start at 0.
    particles_.resize(particles_.size() + rowLength_);
    const auto row = particle(particleCount() - 1);
    row[PARTICLE_X] = position.x;
    row[PARTICLE_Y] = position.y;
    row[PARTICLE_DX] = velocity.x;
    row[PARTICLE_DY] = velocity.y;
    row[PARTICLE_LIFETIME] = static_cast<float>(stepsIn(state_->lifetime.draw(random_)));
    state_->init.run(row, sprites_, capacity_, random_);
}

void ParticleSystem::step() {
    moveParticles();
    // Feeding after the move lets newborns be rendered once at age 0, where they were born.
    if (emitter_) emitter_->feed(*this);
    sprites_.clear();
    runRenderScript(0);
    if (emitter_ && emitter_->isDisposed() && particles_.empty()) dispose();
}

/// Closes the gaps that the dead leave as it goes.
void ParticleSystem::moveParticles() {
    constexpr auto SECONDS = static_cast<float>(STEP);
    std::size_t living = 0;
    for (std::size_t i = 0, count = particleCount(); i < count; ++i) {
        const auto row = particle(i);
        // A lifetime of 3 steps is rendered at ages 0, 1 and 2, and the row goes on reaching 3.
        if (++row[PARTICLE_AGE] >= row[PARTICLE_LIFETIME]) continue;
        row[PARTICLE_DX] += state_->force.x * SECONDS;
        row[PARTICLE_DY] += state_->force.y * SECONDS;
        row[PARTICLE_X] += row[PARTICLE_DX] * SECONDS;
        row[PARTICLE_Y] += row[PARTICLE_DY] * SECONDS;
        if (living != i) std::ranges::copy(row, particle(living).begin());
        ++living;
    }
    particles_.resize(living * rowLength_);
}

void ParticleSystem::runRenderScript(std::size_t firstParticle) {
    for (std::size_t i = firstParticle, count = particleCount(); i < count; ++i) {
        state_->render.run(particle(i), sprites_, capacity_, random_);
    }
}

void ParticleSystem::draw(DrawList& list, const Pen& pen) const {
    if (!getDeck()) return;
    Pen spritePen = pen;
    for (const ParticleSprite& s : sprites_) {
        const Color color{s[SPRITE_RED], s[SPRITE_GREEN], s[SPRITE_BLUE], 1 - s[SPRITE_GLOW]};
        spritePen.color = pen.color * color * s[SPRITE_OPACITY];
        spritePen.toScreen = pen.toScreen * Affine::of({s[SPRITE_X], s[SPRITE_Y]}, s[SPRITE_ROTATION],
                                                       {s[SPRITE_SCALE_X], s[SPRITE_SCALE_Y]});
        getDeck()->draw(list, spritePen, static_cast<int>(s[SPRITE_INDEX]));
    }
}

void ParticleSystem::dispose() {
    particles_.clear();
    sprites_.clear();
    emitter_.reset();
    setDeck(nullptr);
    Prop::dispose();
}

}  // namespace engine
