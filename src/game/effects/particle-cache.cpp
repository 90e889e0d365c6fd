/*
 * Turns effect definitions into loaded pictures and compiled scripts, and hands out the stored
 * ones from then on. A state needs its picture first, because the frame's index is built into the
 * script along with the tint.
 */
#include "game/effects/particle-cache.hpp"

#include "game/data/datablocks.hpp"
#include "game/effects/particle-effect-script.hpp"

namespace game {

const ParticleCache::Picture& ParticleCache::pictureOf(const particles::DeckDef& wanted) {
    // The name alone is the key, so definitions that share a name must agree in kind and
    // rectangle. The map holds only a view of it, so the text must outlive the cache.
    Picture& picture = pictures_[wanted.name];
    // If loading throws, the entry stays without a deck and the next request tries again.
    if (!picture.deck) picture = loadPicture(wanted);
    return picture;
}

const std::shared_ptr<const engine::ParticleState>& ParticleCache::stateOf(const particles::Effect& effect) {
    const int frame = pictureOf(effect.deck).index;
    auto& state = states_[{effect.system, effect.tint.r, effect.tint.g, effect.tint.b, frame}];
    if (!state) state = std::make_shared<engine::ParticleState>(compileState(effect, frame));
    return state;
}

ParticleCache::Picture ParticleCache::loadPicture(const particles::DeckDef& wanted) const {
    engine::Rect rect{kit_.zbt.iPhoneAdjust(wanted.rect.min), kit_.zbt.iPhoneAdjust(wanted.rect.max)};
    if (wanted.kind == particles::DeckDef::Kind::OWN_IMAGE) {
        const auto path =
            kit_.zbt.packPath("images/effects/particles/" + std::string(wanted.name), zbt::PNG_EXTENSION);
        return {std::make_shared<engine::QuadDeck>(kit_.textureManager.request(path), rect)};
    }
    const auto frame =
        kit_.texturePacker.getTextureDeckFromTP(wanted.name, DataBlocks::getParticleEffectsAssetId());
    if (!frame) throw std::runtime_error("the particle atlas has no frame " + std::string(wanted.name));
    std::swap(rect.min.y, rect.max.y);  // an atlas frame's y grows upward
    frame->deck->setRect(frame->index, rect);
    return {frame->deck, frame->index};
}

engine::ParticleState ParticleCache::compileState(const particles::Effect& effect, int frame) const {
    // Both scripts share one table, so a register filled by `init` is the same one in `render`.
    script::RegisterTable regs;
    const auto compile = [&](auto* function) {
        return script::makeParticleScript(
            [&](script::Builder& builder) {
                particles::EffectScript effectScript(builder, kit_.zbt, effect.tint, frame);
                function(effectScript);
            },
            regs);
    };
    // Initializers run in order: the registers are counted last, once both scripts have named
    // theirs.
    return {.lifetime = effect.system->life,
            .force = kit_.zbt.iPhoneAdjust(effect.system->force),
            .init = compile(effect.system->init),
            .render = compile(effect.system->render),
            .registers = regs.size()};
}

}  // namespace game
