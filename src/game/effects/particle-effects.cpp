/*
 * Defines the game's particle effects as constant data: a system says how particles behave, and an
 * effect joins it to a picture and, for some, a tint. A system's `init` puts a particle's starting
 * values into named registers, and its `render` works out motion and look from them. These
 * functions run when a script is compiled, not as particles move, so `rand` and `ease` write
 * expressions into the script instead of giving numbers. Registers are matched by name, so a name
 * must be spelled alike in both. Systems that differ only in picture or tint are shared between
 * effects.
 */
#include "game/effects/particle-effects.hpp"

#include "game/effects/particle-effect-script.hpp"

namespace game::particles {
namespace {

using script::ease;
using script::rand;
using enum script::EaseType;

// The board

/// One expanding ring.
constexpr SystemDef WAVE{
    .count = {1},
    .capacity = 1,
    .life = {0.5f},
    .blend = engine::BLEND_ADD,
    .removal = 0.55,
    .init = [](EffectScript& s) { s["rSize"] = 1; },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // On a picture 128 wide the ring grows from 12.8 units to 128.
            s.scale(ease(0.1, s["rSize"]));
            s.applyTint();
            s.sp["opacity"] = ease(1, 0.01);
        },
};

/// Puffs that drift out, shrink and fade late.
constexpr SystemDef DUST{
    .count = {3},
    .capacity = 3,
    .life = {0.65f, 0.75f},
    .blend = engine::BLEND_ALPHA_ADD,
    .removal = 0.8,
    .init =
        [](EffectScript& s) {
            // Distances are given for the large views and converted by `randUnits`; angles and
            // scales need no conversion.
            s["rDx"] = s.randUnits(-150, 150);
            s["rDy"] = s.randUnits(-150, 150);
            s["rRot"] = rand(-180, 180);
            s["rSize"] = rand(0.5, 1);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // The offsets are the whole way travelled over the life, not speeds, so a longer-lived
            // puff goes equally far but slower.
            s.moveBy(s["rDx"], s["rDy"], EASE_IN);
            s.scale(ease(s["rSize"], 0, EASE_OUT));
            s.sp["rot"] = ease(0, s["rRot"]);
            s.applyTint();
            s.sp["opacity"] = ease(1, 0.01, EASE_OUT);
        },
};

/// Fragments that are thrown out and fall off the screen.
constexpr SystemDef DEBRIS{
    .count = {2, 3},
    .capacity = 3,
    .life = {4},
    .force = {0, 200},
    .blend = engine::BLEND_ALPHA_ADD,
    .removal = 4.1,
    .init =
        [](EffectScript& s) {
            s["rDx"] = s.randUnits(-300, 300);
            // Negative y is up, so five sevenths of this range throws a fragment upward.
            s["rDy"] = s.randUnits(-500, 200);
            s["rRot"] = rand(-360, 360);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.p["dx"] = s["rDx"];
            // Whatever its first speed, a fragment ends at the same downward one, so those thrown
            // up turn and fall while their sideways speed holds.
            s.p["dy"] = ease(s["rDy"], s.units(4000), EASE_IN);
            s.sp["rot"] = ease(0, s["rRot"]);
        },
};

// Shares the functions of `DEBRIS`, so a change there shows here too. It differs in always having
// four pieces and in not asking for that system's blend.
constexpr SystemDef BLOCK_DEBRIS{
    .count = {4},
    .capacity = 4,
    .life = {4},
    .force = {0, 200},
    .removal = 4.1,
    .init = DEBRIS.init,
    .render = DEBRIS.render,
};

constexpr SystemDef ICE_HALO{
    .count = {2},
    .capacity = 2,
    .life = {0.5f, 1.5f},
    .blend = engine::BLEND_ALPHA_ADD,
    .removal = 3,
    .init =
        [](EffectScript& s) {
            s["rX"] = s.randUnits(-40, 40);
            s["rY"] = s.randUnits(-40, 40);
            s["rRot"] = rand(-90, 90);
            s["rSize"] = 1;
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.moveBy(s["rX"], s["rY"], SHARP_EASE_IN);
            s.scale(ease(s["rSize"], 0.01, EASE_OUT));
            // The halo starts askew and turns back upright.
            s.sp["rot"] = ease(s["rRot"], 0, EASE_IN);
            s.sp["opacity"] = ease(0.8, 0, EASE_OUT);
            // An atlas frame is one of several in its deck, so the sprite must be told which to
            // show.
            s.sp["idx"] = s.frame;
        },
};

constexpr SystemDef ICE_SHARD{
    .count = {1},
    .capacity = 2,
    .life = {1, 2.5f},
    .force = {0, 200},
    .removal = 3,
    .init =
        [](EffectScript& s) {
            s["rX"] = s.randUnits(-300, 300);
            s["rY"] = s.randUnits(-400, 400);
            s["rRot"] = rand(-90, 90);
            // The start and end angles are drawn apart, so a shard turns by anything from nothing
            // to 270 degrees, either way.
            s["rDesRot"] = rand(-180, 180);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.moveBy(s["rX"], s["rY"], EASE_IN);
            s.sp["rot"] = ease(s["rRot"], s["rDesRot"]);
            s.sp["opacity"] = ease(1, 0, EASE_IN);
            // The index is a constant of the compiled script, and part of the cache's key, so each
            // shard picture has a script of its own.
            s.sp["idx"] = s.frame;
        },
};

constexpr SystemDef FLASH{
    .count = {2},
    .capacity = 2,
    .life = {0.2f},
    .blend = engine::BLEND_ADD,
    .removal = 0.25,
    .init = [](EffectScript& s) { s["rSize"] = rand(2, 3); },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // The 128-unit picture ends 256 to 384 units wide.
            s.scale(ease(1, s["rSize"], EASE_IN));
            s.sp["rot"] = -5;
            // It is still at 0.7 when its life ends, so it goes out at once instead of fading
            // away.
            s.sp["opacity"] = ease(1, 0.7);
        },
};

// The waves have no random values, so nothing the scripts set tells the three apart. `init` has
// nothing to do but must still be given, as the cache calls it when compiling.
constexpr SystemDef BOMB_WAVE{
    .count = {3},
    .capacity = 3,
    .life = {0.3f},
    .blend = engine::BLEND_ADD,
    .removal = 0.35,
    .init = [](EffectScript&) {},
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.scale(ease(0.1, 2.75, EASE_IN));
            s.sp["opacity"] = ease(1, 0, EASE_OUT);
        },
};

constexpr SystemDef BOMB_SPARKS{
    .count = {10},
    .capacity = 10,
    .life = {3},
    .blend = engine::BLEND_ADD,
    .removal = 3.1,
    .init =
        [](EffectScript& s) {
            s["rDx"] = s.randUnits(-400, 400);
            s["rDy"] = s.randUnits(-500, 100);
            s["rSize"] = rand(0.5, 1);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // Sideways speed dies away while the fall gathers, so sparks burst outward and end
            // dropping straight down.
            s.p["dx"] = ease(s["rDx"], 0, EASE_IN);
            s.p["dy"] = ease(s["rDy"], s.units(2000), EASE_IN);
            s.scale(s["rSize"]);
            s.sp["opacity"] = ease(1, 0.3, EASE_OUT);
        },
};

constexpr SystemDef TRAIL{
    .count = {1},
    .capacity = 15,
    .life = {0.75f},
    .blend = engine::BLEND_ALPHA_ADD,
    .init =
        [](EffectScript& s) {
            s["rSize"] = rand(0.75, 1.75);
            s["rRot"] = rand(-180, 180);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // Angle and size were drawn at the start and stay; only colour and opacity change on
            // the way.
            s.sp["rot"] = s["rRot"];
            s.scale(s["rSize"]);
            // The colour comes from here, so a tint given to the effect would have no influence.
            s.flicker();
            s.sp["opacity"] = ease(1, 0.5, EASE_OUT);
        },
};

// The bottle and the fight

constexpr SystemDef STARS{
    .count = {20},
    .capacity = 20,
    .life = {0.5f, 1.5f},
    .force = {0, 200},
    .removal = 1.5,
    .init =
        [](EffectScript& s) {
            s["rX"] = s.randUnits(-200, 200);
            s["rY"] = s.randUnits(-200, 200);
            s["rSize"] = rand(1, 2);
            // The colour is drawn once and kept in registers, so a star holds it for life, unlike
            // the changing colours of `flicker`.
            s["rRed"] = rand(0, 1);
            s["rGreen"] = rand(0, 1);
            s["rBlue"] = rand(0, 1);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.moveBy(s["rX"], s["rY"], SHARP_EASE_IN);
            s.scale(ease(s["rSize"], 0.01, EASE_IN));
            s.sp["rot"] = ease(0, 360, EASE_IN);
            s.color(s["rRed"], s["rGreen"], s["rBlue"]);
            s.sp["opacity"] = ease(1, 0);
        },
};

/// Darts, each turned to point along its own flight.
constexpr SystemDef FIRE_SPARK{
    .count = {10},
    .capacity = 10,
    .life = {0.5f, 0.75f},
    .blend = engine::BLEND_ADD,
    .removal = 0.8,
    .init =
        [](EffectScript& s) {
            s["rX"] = s.randUnits(-200, 200);
            s["rY"] = s.randUnits(-200, 200);
            s["rSizeX"] = rand(0.25, 1);
            s["rSizeY"] = rand(0.5, 1);
            // Worked out from the two travel registers, so it has to come after they are filled.
            s["rRot"] = 180 - vecAngle(s["rX"], s["rY"]);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.moveBy(s["rX"], s["rY"], LINEAR);
            s.scale(s["rSizeX"], s["rSizeY"]);
            s.sp["rot"] = s["rRot"];
            s.sp["opacity"] = ease(1, 0);
        },
};

constexpr SystemDef FIRE_BALL{
    .count = {10},
    .capacity = 10,
    .life = {0.75f, 1},
    .blend = engine::BLEND_ADD,
    .removal = 1.1,
    .init =
        [](EffectScript& s) {
            s["rX"] = s.randUnits(-200, 200);
            s["rY"] = s.randUnits(-200, 200);
            s["rSize"] = rand(0.75, 1);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.moveBy(s["rX"], s["rY"], EASE_IN);
            // Shrinking to nothing is what makes the ball vanish, as its opacity only falls to a
            // half.
            s.scale(ease(s["rSize"], 0, EASE_OUT));
            s.sp["opacity"] = ease(1, 0.5, EASE_OUT);
        },
};

constexpr SystemDef FIRE_EXPLOSION{
    .count = {5},
    .capacity = 5,
    .life = {0.25f},
    .blend = engine::BLEND_ADD,
    .removal = 0.3,
    .init =
        [](EffectScript& s) {
            s["rRot"] = rand(-90, 90);
            s["rSize"] = rand(1, 2);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // Opacity is left alone, so the blast is cut off at its largest, 128 to 256 units
            // wide.
            s.scale(ease(0, s["rSize"]));
            s.sp["rot"] = ease(0, s["rRot"]);
        },
};

constexpr SystemDef SLASH{
    .count = {3, 5},
    .capacity = 5,
    .life = {0.5f},
    .blend = engine::BLEND_ADD,
    .removal = 0.6,
    .init = [](EffectScript& s) { s["rRot"] = rand(-90, 90); },
    .render =
        [](EffectScript& s) {
            s.sprite();
            // A 128-unit picture starts 384 wide and 512 high and collapses to about one unit, at
            // an angle that doesn't change.
            s.scale(ease(3, 0.01), ease(4, 0.01));
            s.sp["rot"] = s["rRot"];
        },
};

constexpr SystemDef BOLTS{
    .count = {2},
    .capacity = 15,
    .life = {0.2f},
    .blend = engine::BLEND_ADD,
    .init =
        [](EffectScript& s) {
            s["rSizeX"] = rand(0.5, 1);
            s["rSizeY"] = rand(0.5, 1);
            s["rRot"] = rand(-360, 360);
        },
    .render =
        [](EffectScript& s) {
            s.sprite();
            s.sp["rot"] = s["rRot"];
            // Width and height are drawn separately, so bolts differ in shape as well as size.
            s.scale(s["rSizeX"], s["rSizeY"]);
            s.flicker();
            s.sp["opacity"] = ease(1, 0);
        },
};

// The menu

constexpr SystemDef GLINTS{
    .count = {3, 4},
    .capacity = 20,
    .life = {0.75f, 1},
    .blend = engine::BLEND_ALPHA_ADD,
    .init =
        [](EffectScript& s) {
            s["rSizeX"] = rand(0.5, 0.75);
            s["rSizeY"] = rand(0.5, 1);
            s["rRot"] = 90;
            s["rDy"] = s.randUnits(10, 20);
        },
    .render =
        [](EffectScript& s) {
            // A small positive speed, so glints sink slowly while they shrink away.
            s.p["dy"] = s["rDy"];
            s.sprite();
            s.sp["rot"] = s["rRot"];
            s.scale(ease(s["rSizeX"], 0), ease(s["rSizeY"], 0));
        },
};

/// Rises, and is blown to the right as it swells and thickens.
constexpr SystemDef SMOKE{
    .count = {2, 3},
    .capacity = 45,
    .life = {3.75f, 4},
    .force = {50, 0},
    .init =
        [](EffectScript& s) {
            s["rSize"] = rand(2, 2.75);
            s["rRot"] = rand(-90, 90);
            s["rDy"] = s.randUnits(-40, -20);
            s["rDx"] = s.randUnits(130, 150);
        },
    .render =
        [](EffectScript& s) {
            // The sideways speed builds from 0, so smoke leaves straight upward and bends to the
            // right with age.
            s.p["dx"] = ease(0, s["rDx"]);
            s.p["dy"] = s["rDy"];
            s.sprite();
            s.sp["rot"] = ease(0, s["rRot"]);
            // A puff starts half as high as it is wide, and both reach the same scale, so it
            // rounds out as it grows.
            s.scale(ease(1, s["rSize"]), ease(0.5, s["rSize"]));
            s.color(0.627, 0.627, 0.627);
            // It is thickest at the end of its life, the reverse of the effects that fade out.
            s.sp["opacity"] = ease(0, 1, EASE_IN);
        },
};

// The square lies around the particle's position: a side of 128 reaches from -64 to 64. The cache
// adds the folder and the extension, so the name has neither.
constexpr DeckDef image(std::string_view name, float side) {
    return {name, engine::Rect::centered({side, side})};
}

// Here the name is looked up in the atlas as it stands, so it includes its extension.
constexpr DeckDef frame(std::string_view name, float side) {
    return {name, engine::Rect::centered({side, side}), DeckDef::Kind::ATLAS_FRAME};
}

// Ring and dust use the same pictures for every colour and get it from the tint. The debris
// picture has its own colour, and `DEBRIS` never applies a tint.
constexpr std::array<Effect, 3> colorBurst(std::string_view debris, engine::Color tint) {
    return {{
        {&WAVE, image("piece-destroy/circle", 128), tint},
        {&DUST, image("piece-destroy/surf", 64), tint},
        {&DEBRIS, image(debris, 32)},
    }};
}

}  // namespace

// Row 0 is a white burst; rows 1 to 5 follow the colours' piece values, so red, value 4, is row 4.
constexpr std::array<std::array<Effect, 3>, 6> COLOR_BURSTS{
    colorBurst("piece-destroy/bubble", {1, 1, 1}),
    colorBurst("piece-destroy/piece-purple", {0.95f, 0, 1}),
    colorBurst("piece-destroy/piece-blue", {0, 0.96f, 1}),
    colorBurst("piece-destroy/piece-green", {0.11f, 1, 0}),
    colorBurst("piece-destroy/piece-red", {1, 0, 0}),
    colorBurst("piece-destroy/piece-yellow", {1, 0.95f, 0}),
};
constexpr std::array<Effect, 3> ICE_BREAK{{
    {&ICE_HALO, frame("halo.png", 32)},
    {&ICE_SHARD, frame("piece.png", 32)},
    {&ICE_SHARD, frame("piece2.png", 32)},
}};
// Four pieces of each picture, the second at half the size. Both are single images with the same
// frame index, so they share one compiled state.
constexpr std::array<Effect, 2> LOCK_DEBRIS{{
    {&BLOCK_DEBRIS, image("block-destroy/block-piece-1", 32)},
    {&BLOCK_DEBRIS, image("block-destroy/block-piece-2", 16)},
}};
constexpr Effect BOMB_FLASH{&FLASH, image("bomb/flash", 128)};
constexpr std::array<Effect, 2> BOMB_BLAST{{
    {&BOMB_WAVE, image("bomb/wave", 128)},
    {&BOMB_SPARKS, image("bomb/spark", 64)},
}};
constexpr Effect PROJECTILE_TRAIL{&TRAIL, image("projectile/fairy", 64)};

constexpr Effect STAR_EXPLOSION{&STARS, image("explosion-star/dust", 64)};
// The spark's rectangle ends at y 0 instead of being centred, so the dart turns about one end and
// not its middle.
constexpr std::array<Effect, 4> HEAVY_DAMAGE{{
    {&FIRE_SPARK, {"heavy-damage/fire-spark", {{-32, -64}, {32, 0}}}},
    {&FIRE_BALL, image("heavy-damage/fire-ball", 64)},
    {&FIRE_EXPLOSION, image("heavy-damage/fire-explosion", 128)},
    {&SLASH, image("heavy-damage/slash", 128)},
}};
// The rectangle starts at y 0, so each bolt reaches outward from the particle's position, and the
// random angles spread them into a ring.
constexpr Effect THUNDER_RING{&BOLTS, {"heavy-damage/thunder", {{-64, 0}, {64, 128}}}};
constexpr Effect RIPPLE{&GLINTS, image("ripple/ripple", 128)};
constexpr Effect VOLCANO_SMOKE{&SMOKE, image("volcano/volcano-smoke", 64)};

// Gathers every effect defined above, 35 in all: 6 single ones, 18 from the colour bursts and 11
// from the other groups. A new effect has to be added here by hand.
std::vector<Effect> all() {
    std::vector list{BOMB_FLASH, PROJECTILE_TRAIL, STAR_EXPLOSION, THUNDER_RING, RIPPLE, VOLCANO_SMOKE};
    const auto add = [&](std::span<const Effect> group) {
        list.insert(list.end(), group.begin(), group.end());
    };
    // Each row of three turns into a span, so one helper takes groups of any length.
    std::ranges::for_each(COLOR_BURSTS, add);
    add(ICE_BREAK);
    add(LOCK_DEBRIS);
    add(BOMB_BLAST);
    add(HEAVY_DAMAGE);
    return list;
}

}  // namespace game::particles
