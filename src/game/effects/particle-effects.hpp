#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/draw-list.hpp"
#include "engine/particles/spread.hpp"

/// Every particle effect, stated once. Distances, speeds, forces and rectangles are for the large views.
namespace game::particles {

class EffectScript;

/// One particle system and its pair of scripts.
struct SystemDef {
    engine::Spread<int> count;  ///< Born at a time: in the one burst, or at each emission.
    int capacity = 1;
    engine::Spread<float> life;  ///< Seconds.
    engine::Vec2 force;
    engine::Blend blend;
    double removal = 0;  ///< Seconds from a burst to the end of its system.
    void (*init)(EffectScript&) = nullptr;
    void (*render)(EffectScript&) = nullptr;
};

struct DeckDef {
    enum class Kind { OWN_IMAGE, ATLAS_FRAME };

    std::string_view name;  ///< A path below the particles' folder, or a frame of their atlas.
    engine::Rect rect;      ///< Around the particle, which is also what the picture turns about.
    Kind kind = Kind::OWN_IMAGE;
};

struct Effect {
    const SystemDef* system = nullptr;
    DeckDef deck;
    engine::Color tint;
};

/// Wave, dust and debris: first in white, then for the colours 1 to 5.
extern const std::array<std::array<Effect, 3>, 6> COLOR_BURSTS;
extern const std::array<Effect, 3> ICE_BREAK;
extern const std::array<Effect, 2> LOCK_DEBRIS;
extern const Effect BOMB_FLASH;
extern const std::array<Effect, 2> BOMB_BLAST;
extern const Effect PROJECTILE_TRAIL;

extern const Effect STAR_EXPLOSION;
/// For the skills 1 to 4. The fifth is the thunder ring.
extern const std::array<Effect, 4> HEAVY_DAMAGE;
extern const Effect THUNDER_RING;
extern const Effect RIPPLE;
extern const Effect VOLCANO_SMOKE;

std::vector<Effect> all();

}  // namespace game::particles
