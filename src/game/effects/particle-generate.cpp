/*
 * Starts particle effects on a layer in two forms. A burst draws a particle count, releases the
 * particles at once and schedules the disposal of its own system. An emitter effect keeps
 * producing particles until it is stopped and, except for the thunder ring, hands its caller the
 * handle for that. Both forms pass through startSystem, which builds a system from the cached
 * state and picture of the effect; createCaches fills that cache ahead of play.
 */
#include "game/effects/particle-generate.hpp"

#include "game/data/swipe-constants.hpp"
#include "qv/display/layer.hpp"

namespace game {
namespace {

using engine::Vec2;

constexpr double BOMB_BLAST_DELAY = 0.1;
constexpr float TRAIL_SPACING = 20;
constexpr float TRAIL_MAX_SPEED = 80;
constexpr int THUNDER_SKILL = 5;
constexpr double THUNDER_TIME = 1;
constexpr engine::Spread<float> THUNDER_INTERVAL{0.1f};
constexpr engine::Spread<float> RIPPLE_INTERVAL{0.2f, 0.3f};
constexpr engine::Spread<float> SMOKE_INTERVAL{0.3f};

// Turns a middle and a full size into two corners: center (100, 50) with size (40, 20) gives (80,
// 40) to (120, 60).
engine::Rect areaAround(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
}

void removeParticleSystem(engine::ParticleSystem& system, double seconds) {
    const auto remove = [&system] { system.dispose(); };
    // One closure serves both outcomes, the wait running out and the timer being dropped early.
    // Without `whenDropped`, a dropped timer would leave the system undisposed.
    system.scope().after(seconds, remove).whenDropped(remove);
}

}  // namespace

ParticleHelper::ParticleHelper(qv::Kit& kit, DataBlocks& dataBlocks) : kit_(kit), cache_(kit) {
    dataBlocks.loadParticleEffectsAssets();
}

void ParticleHelper::createCaches() {
    const auto all = particles::all();
    // These are the same two requests that startSystem makes, so an effect left out of
    // `particles::all()` would be made at its first use instead.
    for (const particles::Effect& effect : all) cache_.pictureOf(effect.deck);
    for (const particles::Effect& effect : all) cache_.stateOf(effect);
}

void ParticleHelper::createPieceDestroyEffect(qv::Layer& layer, Vec2 pos, int value) {
    switch (value) {
        case BOMB_PIECE_VALUE: return createBombEffect(layer, pos);
        case ICE_COVER_VALUE: return burst(particles::ICE_BREAK, layer, pos);
        case LOCK_COVER_VALUE: return burst(particles::LOCK_DEBRIS, layer, pos);
    }
    // Values 1 to 5 pick their own row of the six, and anything else falls back to white: 3 gives
    // row 3, 9 gives row 0.
    const bool hasOwnColor = value >= 1 && value < std::ssize(particles::COLOR_BURSTS);
    burst(particles::COLOR_BURSTS[hasOwnColor ? static_cast<std::size_t>(value) : 0], layer, pos);
}

void ParticleHelper::createBombEffect(qv::Layer& layer, Vec2 pos) {
    burst(particles::BOMB_FLASH, layer, pos);
    // The lambda holds a bare reference to the layer, so the wait belongs to the layer's scope. It
    // also holds `this`: the helper has to outlive the wait.
    layer.scope().after(BOMB_BLAST_DELAY, [this, &layer, pos] { burst(particles::BOMB_BLAST, layer, pos); });
}

ParticleObject ParticleHelper::createProjectileEffect(qv::Layer& layer, Vec2 pos,
                                                      const std::shared_ptr<engine::Prop>& projectile) {
    auto emitter = projectile->scope().adopt(
        std::make_shared<engine::DistanceEmitter>(kit_.engine, kit_.zbt.iPhoneAdjust(TRAIL_SPACING)));
    emitter->speed = {0, kit_.zbt.iPhoneAdjust(TRAIL_MAX_SPEED)};
    emitter->linkLoc(projectile);
    // Once linked, the emitter is placed relative to the projectile: `pos` (100, 180) with the
    // projectile at (100, 200) becomes (0, -20).
    emitter->setLoc(pos - projectile->getLoc());
    return startEmitter(particles::PROJECTILE_TRAIL, layer, std::move(emitter));
}

void ParticleHelper::createExplosionStarEffect(qv::Layer& layer, Vec2 pos) {
    burst(particles::STAR_EXPLOSION, layer, pos);
}

void ParticleHelper::createHeavyDamageSkillEffect(int skill, qv::Layer& layer, Vec2 pos) {
    if (skill == THUNDER_SKILL) return createThunderRingEffect(layer, pos, THUNDER_TIME);
    // Skills 1 to 4 map to indexes 0 to 3. Skill 0 wraps to a huge index and skill 6 gives 5, so
    // `at` throws for both.
    burst(particles::HEAVY_DAMAGE.at(static_cast<std::size_t>(skill - 1)), layer, pos);
}

void ParticleHelper::createThunderRingEffect(qv::Layer& layer, Vec2 pos, double seconds) {
    const ParticleObject ring =
        startEmitter(particles::THUNDER_RING, layer, timedEmitter(THUNDER_INTERVAL, pos));
    ring.particleSystem->scope().after(seconds, [&emitter = *ring.particleEmitter] { emitter.stop(); });
    const double afterglow = seconds + 0.1;
    removeParticleSystem(*ring.particleSystem, seconds + afterglow);
}

ParticleObject ParticleHelper::createRippleEffect(qv::Layer& layer, Vec2 pos, Vec2 size) {
    return startEmitter(particles::RIPPLE, layer, timedEmitter(RIPPLE_INTERVAL, pos, areaAround(pos, size)));
}

ParticleObject ParticleHelper::createVolcanoSmokeEffect(qv::Layer& layer, Vec2 pos, Vec2 size) {
    return startEmitter(particles::VOLCANO_SMOKE, layer,
                        timedEmitter(SMOKE_INTERVAL, pos, areaAround(pos, size)));
}

void ParticleHelper::removeParticleObject(const ParticleObject& object, double seconds) {
    // startEmitter fills the whole handle together, so this test also covers the emitter used
    // below.
    if (!object.particleSystem) return;
    object.particleEmitter->stop();
    removeParticleSystem(*object.particleSystem, seconds);
}

std::shared_ptr<engine::ParticleSystem> ParticleHelper::startSystem(const particles::Effect& effect,
                                                                    qv::Layer& layer) {
    auto system = std::make_shared<engine::ParticleSystem>(kit_.engine, cache_.stateOf(effect),
                                                           effect.system->capacity);
    system->setDeck(cache_.pictureOf(effect.deck).deck);
    system->setBlendMode(effect.system->blend);
    system->start();
    system->setLayer(&layer);
    return system;
}

void ParticleHelper::burst(const particles::Effect& effect, qv::Layer& layer, Vec2 pos) {
    const auto system = startSystem(effect, layer);
    system->surge(effect.system->count.draw(kit_.engine.scenery), pos);
    // Disposal goes by the clock, not by whether particles are left, so `removal` has to cover the
    // longest life.
    removeParticleSystem(*system, effect.system->removal);
}

void ParticleHelper::burst(std::span<const particles::Effect> group, qv::Layer& layer, Vec2 pos) {
    for (const particles::Effect& effect : group) burst(effect, layer, pos);
}

ParticleObject ParticleHelper::startEmitter(const particles::Effect& effect, qv::Layer& layer,
                                            std::shared_ptr<engine::ParticleEmitter> emitter) {
    auto system = startSystem(effect, layer);
    system->setEmitter(emitter);
    // The emitter gets the spread itself, not one drawn number as in a burst, and gets it before
    // it starts.
    emitter->emission = effect.system->count;
    emitter->start();
    return {cache_.stateOf(effect), std::move(system), std::move(emitter)};
}

std::shared_ptr<engine::ParticleEmitter> ParticleHelper::timedEmitter(engine::Spread<float> interval,
                                                                      Vec2 pos,
                                                                      const engine::Rect& area) const {
    auto emitter = std::make_shared<engine::TimedEmitter>(kit_.engine, interval);
    emitter->setLoc(pos);
    emitter->area = area;
    return emitter;
}

}  // namespace game
