#pragma once

#include <map>
#include <tuple>

#include "engine/particles/particle-system.hpp"
#include "game/effects/particle-effects.hpp"
#include "qv/kit.hpp"

namespace game {

/// The decks and compiled scripts of the effects: each is made when first asked for, and kept for good.
class ParticleCache {
public:
    struct Picture {
        std::shared_ptr<engine::QuadDeck> deck;
        int index = 1;
    };

    explicit ParticleCache(qv::Kit& kit) : kit_(kit) {}

    const Picture& pictureOf(const particles::DeckDef& wanted);
    const std::shared_ptr<const engine::ParticleState>& stateOf(const particles::Effect& effect);

private:
    /// A system with the constants that its scripts are built with: red, green, blue and frame.
    using Variant = std::tuple<const particles::SystemDef*, float, float, float, int>;

    Picture loadPicture(const particles::DeckDef& wanted) const;
    engine::ParticleState compileState(const particles::Effect& effect, int frame) const;

    qv::Kit& kit_;
    std::map<std::string_view, Picture> pictures_;
    std::map<Variant, std::shared_ptr<const engine::ParticleState>> states_;
};

}  // namespace game
