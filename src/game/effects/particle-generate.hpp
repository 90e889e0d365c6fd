#pragma once

#include "engine/particles/particle-emitter.hpp"
#include "game/data/datablocks.hpp"
#include "game/effects/particle-cache.hpp"

namespace game {

/// A running emitter effect; its caller ends it with `removeParticleObject`.
struct ParticleObject {
    std::shared_ptr<const engine::ParticleState> particleState;
    std::shared_ptr<engine::ParticleSystem> particleSystem;
    std::shared_ptr<engine::ParticleEmitter> particleEmitter;
};

/// The library of particle effects. A burst removes itself; every effect ends with its layer.
class ParticleHelper {
public:
    ParticleHelper(qv::Kit& kit, DataBlocks& dataBlocks);

    /// Makes every deck and script now, so that no effect has to during play.
    void createCaches();

    void createPieceDestroyEffect(qv::Layer& layer, engine::Vec2 pos, int value);
    /// The trail follows `projectile`, and dies away by itself once the projectile has gone.
    ParticleObject createProjectileEffect(qv::Layer& layer, engine::Vec2 pos,
                                          const std::shared_ptr<engine::Prop>& projectile);
    void createExplosionStarEffect(qv::Layer& layer, engine::Vec2 pos);
    /// `skill` is 1 to 5.
    void createHeavyDamageSkillEffect(int skill, qv::Layer& layer, engine::Vec2 pos);
    // The particles of these two are born in an area of `size` around twice `pos`.
    ParticleObject createRippleEffect(qv::Layer& layer, engine::Vec2 pos, engine::Vec2 size);
    ParticleObject createVolcanoSmokeEffect(qv::Layer& layer, engine::Vec2 pos, engine::Vec2 size);

    /// No more particles are born, and those alive vanish after `seconds`. An empty handle is ignored.
    static void removeParticleObject(const ParticleObject& object, double seconds);

private:
    void createBombEffect(qv::Layer& layer, engine::Vec2 pos);
    void createThunderRingEffect(qv::Layer& layer, engine::Vec2 pos, double seconds);

    std::shared_ptr<engine::ParticleSystem> startSystem(const particles::Effect& effect, qv::Layer& layer);
    void burst(const particles::Effect& effect, qv::Layer& layer, engine::Vec2 pos);
    void burst(std::span<const particles::Effect> group, qv::Layer& layer, engine::Vec2 pos);
    ParticleObject startEmitter(const particles::Effect& effect, qv::Layer& layer,
                                std::shared_ptr<engine::ParticleEmitter> emitter);
    std::shared_ptr<engine::ParticleEmitter> timedEmitter(engine::Spread<float> interval, engine::Vec2 pos,
                                                          const engine::Rect& area = {}) const;

    qv::Kit& kit_;
    ParticleCache cache_;
};

}  // namespace game
