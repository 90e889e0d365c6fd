/*
 * Runs the particle effects on a stepped engine and checks what they show, how long they live and
 * what they leave behind. The helper puts the particle systems of an effect on a layer as props,
 * so the tests count systems and sprites there and step the engine until the layer is empty. Other
 * tests follow single sprites, pause the engine, compare two devices or dispose of the layer in
 * the middle of an effect.
 */
#include "game/effects/particle-generate.hpp"

#include <ranges>

#include "game/data/swipe-constants.hpp"
#include "support/kit-fixture.hpp"
#include "zbt/utils.hpp"

namespace game {
namespace {

using engine::Vec2;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

// This is no test fixture by itself, so a test can build a second one for another device next to
// its own.
struct EffectKit : support::TestKit {
    using TestKit::TestKit;

    const engine::ParticleSystem& system(std::size_t index = 0) const {
        // Systems are numbered in the order in which they joined the layer. A missing index
        // throws, and so does a prop that is not a particle system.
        return dynamic_cast<engine::ParticleSystem&>(*layer->props().at(index));
    }

    /// The sprites that each system shows.
    std::vector<int> counts() const {
        std::vector<int> found;
        for (std::size_t i = 0; i < layer->props().size(); ++i) {
            found.push_back(static_cast<int>(system(i).sprites().size()));
        }
        return found;
    }

    int stepsUntilEmpty() {
        return stepsUntil([this] { return layer->props().empty(); });
    }

    DataBlocks dataBlocks{kit};
    // Must stay below dataBlocks, since members are built in order and the helper is handed that
    // object.
    ParticleHelper helper{kit, dataBlocks};
    std::shared_ptr<qv::Layer> layer = newLayer();
};

struct ParticleEffects : testing::Test, EffectKit {};

Vec2 positionOf(const engine::ParticleSprite& sprite) {
    return {sprite[engine::SPRITE_X], sprite[engine::SPRITE_Y]};
}

TEST_F(ParticleEffects, EveryBurstShowsAndRemovesItselfWithoutLoadingAnything) {
    // Whatever the effects share is loaded here, before the counts are taken, so any later growth
    // comes from an effect that loads or leaks something.
    helper.createCaches();
    const auto textures = engine.textures.living();
    const auto props = engine.propCount();
    // The step count must match exactly: a system removed too early fails as well as one that
    // stays too long.
    const auto check = [&](const testing::Matcher<std::vector<int>>& sprites, double seconds) {
        EXPECT_THAT(counts(), sprites);
        EXPECT_EQ(stepsUntilEmpty(), engine::stepsIn(seconds));
    };

    for (const int value : {1, 2, 3, 4, 5, 6, CROSS_DESTROY_PIECE_VALUE}) {
        helper.createPieceDestroyEffect(*layer, {}, value);
        check(ElementsAre(1, 3, AnyOf(2, 3)), 4.1);
    }
    helper.createPieceDestroyEffect(*layer, {}, ICE_COVER_VALUE);
    check(ElementsAre(2, 1, 1), 3);
    helper.createPieceDestroyEffect(*layer, {}, LOCK_COVER_VALUE);
    check(ElementsAre(4, 4), 4.1);
    // The bomb effect comes in two parts. After five steps there is one system, and the sixth step
    // adds the other two, so the 3.1 seconds count from there.
    helper.createPieceDestroyEffect(*layer, {}, BOMB_PIECE_VALUE);
    step(5);
    EXPECT_THAT(counts(), ElementsAre(2));
    step();
    check(ElementsAre(2, 3, 10), 3.1);
    helper.createExplosionStarEffect(*layer, {});
    check(ElementsAre(20), 1.5);
    // The skill number is raised before each call, so the three pairs belong to skills 1, 2 and 3.
    for (int skill = 0; const auto& [sprites, seconds] : {std::pair(10, 0.8), {10, 1.1}, {5, 0.3}}) {
        helper.createHeavyDamageSkillEffect(++skill, *layer, {});
        check(ElementsAre(sprites), seconds);
    }
    helper.createHeavyDamageSkillEffect(4, *layer, {});
    check(ElementsAre(AnyOf(3, 4, 5)), 0.6);
    helper.createHeavyDamageSkillEffect(5, *layer, {});
    wait(0.95);
    EXPECT_THAT(counts(), ElementsAre(4));
    // The system has no sprites left by now but stays on the layer for another 0.9 seconds, which
    // makes about 2.1 seconds in all.
    wait(0.25);
    check(ElementsAre(0), 0.9);

    EXPECT_EQ(engine.textures.living(), textures);
    EXPECT_EQ(engine.propCount(), props);
    EXPECT_EQ(engine.actions.size(), 0u);
    // A new generator with the same seed gives the same first number only if no effect has drawn
    // from the engine's own generator.
    EXPECT_EQ(engine.random.percent(), engine::Random(engine.environment.seed).percent());
}

TEST_F(ParticleEffects, VariantsKeepTheirOwnTintAndFrame) {
    for (const int value : {2, MULTI_COLOR_PIECE_VALUE, ICE_COVER_VALUE}) {
        helper.createPieceDestroyEffect(*layer, {}, value);
    }
    const auto tintOf = [&](std::size_t index) {
        // Red, green and blue lie next to each other in a sprite, so three values from SPRITE_RED
        // on make up the tint.
        return system(index).sprites()[0] | std::views::drop(engine::SPRITE_RED) | std::views::take(3);
    };
    EXPECT_TRUE(std::ranges::equal(tintOf(0), std::array{0.0f, 0.96f, 1.0f}));
    EXPECT_TRUE(std::ranges::equal(tintOf(3), std::array{1.0f, 1.0f, 1.0f}));
    // The effects add three systems each, so the ice cover's systems start at index 6, after 0 to
    // 2 and 3 to 5.
    for (std::size_t index = 6; const char* name : {"halo.png", "piece.png", "piece2.png"}) {
        const auto frame =
            kit.texturePacker.getTextureDeckFromTP(name, DataBlocks::getParticleEffectsAssetId());
        EXPECT_EQ(system(index++).sprites()[0][engine::SPRITE_INDEX], frame->index);
    }
}

TEST_F(ParticleEffects, TheCachesKeepWhatAnEarlierEffectMade) {
    const auto first = helper.createRippleEffect(*layer, {}, {});
    // Filling the caches after the first ripple must not replace the state and the deck which that
    // ripple already uses.
    helper.createCaches();
    const auto second = helper.createRippleEffect(*layer, {}, {});
    EXPECT_EQ(first.particleState, second.particleState);
    EXPECT_EQ(first.particleSystem->getDeck(), second.particleSystem->getDeck());

    ParticleCache cache(kit);
    // Two different color bursts share one state here, so the cache must not build a state for
    // each entry.
    EXPECT_EQ(cache.stateOf(particles::COLOR_BURSTS[1][2]), cache.stateOf(particles::COLOR_BURSTS[2][2]));
    EXPECT_EQ(cache.stateOf(particles::COLOR_BURSTS[1][1])->registers, 5);
    EXPECT_EQ(cache.stateOf(particles::HEAVY_DAMAGE[0])->registers, 6);
}

TEST_F(ParticleEffects, OnAPhoneEveryEffectIsTheSameAtHalfTheSize) {
    EffectKit phone(support::SMALL_PHONE);
    // Both kits get the same calls in the same order and run for the same time, so that vertex i
    // of one belongs to vertex i of the other.
    for (EffectKit* run : {static_cast<EffectKit*>(this), &phone}) {
        for (const int value : {1, BOMB_PIECE_VALUE, ICE_COVER_VALUE, LOCK_COVER_VALUE}) {
            run->helper.createPieceDestroyEffect(*run->layer, {}, value);
        }
        for (int skill = 1; skill <= 5; ++skill)
            run->helper.createHeavyDamageSkillEffect(skill, *run->layer, {});
        run->helper.createExplosionStarEffect(*run->layer, {});
        run->helper.createRippleEffect(*run->layer, {}, {});
        run->helper.createVolcanoSmokeEffect(*run->layer, {}, {});
        run->wait(0.15);
    }
    const auto large = render();
    const auto small = phone.render();
    ASSERT_EQ(large.vertices().size(), small.vertices().size());
    for (std::size_t i = 0; i < large.vertices().size(); ++i) {
        // Each position is turned back into the world units of its own layer before it is halved,
        // so a vertex at (100, -40) here must be at (50, -20) on the phone.
        const Vec2 half = layer->screenToWorld(large.vertices()[i].position) / 2;
        ASSERT_THAT(phone.layer->screenToWorld(small.vertices()[i].position), support::IsAt(half.x, half.y))
            << i;
    }
}

TEST_F(ParticleEffects, FireSparksPointAlongTheirFlight) {
    helper.createHeavyDamageSkillEffect(1, *layer, {});
    wait(0.25);
    for (const auto& sprite : system().sprites()) {
        const Vec2 flown = positionOf(sprite);
        const float distance = zbt::calcDistance({}, flown);
        // The burst starts at the origin and an unrotated spark points along negative y. Turning
        // (0, -distance) by the sprite's rotation must therefore hit the spark's own position.
        EXPECT_THAT(engine::Affine::of({}, sprite[engine::SPRITE_ROTATION], {1, 1})({0, -distance}),
                    support::IsAt(flown.x, flown.y));
    }
}

TEST_F(ParticleEffects, APauseFreezesABurstAndItsRemoval) {
    helper.createExplosionStarEffect(*layer, {});
    wait(0.25);
    const auto sprite = system().sprites()[0];
    zbt::pauseEngine(engine);
    wait(10);
    EXPECT_EQ(system().sprites()[0], sprite);
    zbt::resumeEngine(engine);
    // The burst lives 1.5 seconds and 0.25 had passed before the pause, so 1.25 remain. The ten
    // paused seconds do not count.
    EXPECT_EQ(stepsUntilEmpty(), engine::stepsIn(1.25));
}

TEST_F(ParticleEffects, SmokeRisesFromTwiceItsPositionUntilItIsRemoved) {
    const auto smoke = helper.createVolcanoSmokeEffect(*layer, {30, -100}, {10, 2});
    step();
    // The position (30, -100) is doubled to (60, -200), which is the center of this rectangle.
    EXPECT_TRUE((engine::Rect{{55, -201}, {65, -199}}.contains(positionOf(system().sprites()[0]))));
    wait(3);
    EXPECT_TRUE((engine::Rect{{200, -325}, {250, -255}}.contains(positionOf(system().sprites()[0]))));

    // An empty particle object is accepted and has no effect.
    ParticleHelper::removeParticleObject({}, 0.1);
    ParticleHelper::removeParticleObject(smoke, 0.5);
    const auto alive = counts();
    // The removal is due after 0.5 seconds. At 0.45 nothing has changed yet, and the remaining
    // 0.05 seconds are three steps.
    wait(0.45);
    EXPECT_EQ(counts(), alive);
    EXPECT_EQ(stepsUntilEmpty(), 3);
}

TEST_F(ParticleEffects, ATrailWhoseProjectileIsGoneDiesAwayWhereItWas) {
    auto projectile = std::make_shared<engine::Prop>(engine);
    projectile->setLoc({300, 0});
    helper.createProjectileEffect(*layer, {300, 0}, projectile);
    projectile->setLoc({300, 100});
    step();
    // The trail must outlast its projectile: the five sprites are still there a step later and
    // then fade within 0.75 seconds.
    zbt::safeDestroy(projectile);
    step();
    EXPECT_THAT(counts(), ElementsAre(5));
    EXPECT_LT(stepsUntilEmpty(), engine::stepsIn(0.75));
}

TEST_F(ParticleEffects, EverythingEndsWithItsLayer) {
    // The bomb still has systems to add later, so disposing of the layer has to cancel waiting
    // actions as well as remove props.
    helper.createPieceDestroyEffect(*layer, {}, BOMB_PIECE_VALUE);
    helper.createHeavyDamageSkillEffect(5, *layer, {});
    const auto ripple = helper.createRippleEffect(*layer, {}, {});
    layer->dispose();
    EXPECT_EQ(engine.actions.size(), 0u);
    // Asking for a removal after the layer is gone must neither fail nor bring anything back.
    ParticleHelper::removeParticleObject(ripple, 0.1);
    wait(1);
    EXPECT_THAT(layer->props(), IsEmpty());
}

}  // namespace
}  // namespace game
