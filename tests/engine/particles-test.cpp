/*
 * Runs particle scripts and whole particle systems in simulated time and compares sprites,
 * vertices and counts with values worked out by hand. A test gives start() a state and the
 * operations to run around the sprite push; the system then sits in a layer, is fed by surge(),
 * emit() or an emitter, and moves on with each step. The layer is 200 by 200 with its origin at
 * the centre, which matters where drawn vertices are checked.
 */
#include "engine/particles/particle-emitter.hpp"
#include "engine/particles/particle-system.hpp"
#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using Code = ParticleScript::Code;
using Operand = ParticleScript::Operand;
using Operation = ParticleScript::Operation;
using support::IsAt;
using testing::ElementsAre;

constexpr auto number = Operand::constant;

Operation set(SpriteSlot slot, float value) {
    return {Code::COPY, Operand::attribute(slot), number(value)};
}

struct Particles : support::EngineFixture {
    /// Its particles push one sprite each, after `before` and followed by `after`.
    std::shared_ptr<ParticleSystem> start(ParticleState state, int capacity,
                                          std::vector<Operation> before = {},
                                          const std::vector<Operation>& after = {}) {
        // A sprite has to be pushed before its slots can be written, so operations in `after`
        // change the sprite just pushed. Those in `before` work on the particle and show in the
        // sprite.
        before.push_back({Code::SPRITE});
        before.insert(before.end(), after.begin(), after.end());
        state.render.operations = std::move(before);
        auto system =
            std::make_shared<ParticleSystem>(engine, std::make_shared<ParticleState>(state), capacity);
        system->setLayer(&layer);
        system->start();
        return system;
    }

    static std::vector<Vec2> positions(const ParticleSystem& system) {
        std::vector<Vec2> points;
        for (const ParticleSprite& sprite : system.sprites())
            points.push_back({sprite[SPRITE_X], sprite[SPRITE_Y]});
        return points;
    }

    Prop placement{engine};
    // Declared after the prop it is built on, since members are made in this order.
    Layer layer{placement, {200, 200}};
};

TEST_F(Particles, OperationsCompute) {
    const struct {
        Code code;
        float a, b, c, result;
    } cases[]{
        {Code::ADD, 5, 2, 0, 7},     {Code::SUB, 5, 2, 0, 3},          {Code::MUL, 5, 2, 0, 10},
        {Code::DIV, 5, 2, 0, 2.5f},  {Code::DIV, 5, 0, 0, 0},          {Code::VEC_ANGLE, 1, 0, 0, 90},
        {Code::WRAP, 7, 2, 6, 3},    {Code::WRAP, 1, 2, 6, 5},         {Code::WRAP, 1, 2, 2, 2},
        {Code::CYCLE, 7, 2, 6, 5},   {Code::CYCLE, 1, 2, 6, 3},        {Code::TIME, 0, 0, 0, 0.5f},
        {Code::EASE, 10, 50, 0, 20}, {Code::EASE_DELTA, 0, 240, 0, 2}, {Code::SIN, 30, 0, 0, 0.5f},
        {Code::COS, 60, 0, 0, 0.5f}, {Code::TAN, 45, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // One place beyond the fixed slots holds register 1, so the result is read back with
        // particle.back().
        std::array<float, PARTICLE_SLOTS + 1> particle{};
        // Age and lifetime count steps. The particle is a quarter through its life: EASE gives 10
        // + 40 / 4 = 20, EASE_DELTA gives one step's share, 240 / 120 = 2, and TIME gives 30 / 60
        // = 0.5 seconds.
        particle[PARTICLE_AGE] = 30;
        particle[PARTICLE_LIFETIME] = 120;
        std::vector<ParticleSprite> sprites;
        const ParticleScript script{{{c.code, Operand::reg(1), number(c.a), number(c.b), number(c.c)}}};
        // Division by zero and a range with equal ends have defined results here, 0 and the bound.
        // WRAP takes 7 in 2 to 6 round to 3, while CYCLE turns it back to 5.
        script.run(particle, sprites, 0, engine.scenery);
        EXPECT_NEAR(particle.back(), c.result, 1e-4) << "code " << static_cast<int>(c.code) << " of " << c.a;
    }
}

TEST_F(Particles, ABurstShowsAtOnceAndMovesByItsForceAndItsScriptUntilItDies) {
    const auto system = start({.lifetime = {1}, .force = {0, 120}}, 1,
                              {{Code::EASE_DELTA, Operand::attribute(PARTICLE_X), number(0), number(60)}});
    // Three are asked for, but the capacity of 1 leaves one to be seen.
    system->surge(3, {10, 20});
    EXPECT_THAT(positions(*system), ElementsAre(IsAt(10, 20)));
    step(59);
    // The script adds 60 / 60 = 1 to x in each step. The force adds 120 / 3600 to the step's
    // movement before y moves, so after 59 steps y has gained (1 + 2 + ... + 59) / 30 = 59.
    EXPECT_THAT(positions(*system), ElementsAre(IsAt(69, 79)));
    step();
    EXPECT_TRUE(system->sprites().empty());
}

TEST_F(Particles, SurvivorsKeepTheirOwnRegistersAndNoMemoryMoves) {
    // Each particle keeps its starting x in its own register. They start at 1, so a register left
    // at zero would not match.
    const ParticleScript init{{{Code::COPY, Operand::reg(1), Operand::attribute(PARTICLE_X)}}};
    const auto system = start({.lifetime = {0.1f, 1}, .init = init, .registers = 1}, 20, {},
                              {{Code::COPY, Operand::attribute(SPRITE_Y), Operand::reg(1)}, {Code::SPRITE}});
    // Read before any particle exists and compared at the end, so the room for all sprites must be
    // set aside at the start.
    const auto* memory = system->sprites().data();
    for (float x = 1; x <= 20; ++x) system->emit({x, 0}, {});
    wait(0.7);
    const auto points = positions(*system);
    // Lifetimes are spread from 0.1 to 1 second, so after 0.7 some have died and others have not.
    // Each survivor pushes two sprites, so fewer than 20 points means fewer than ten particles.
    ASSERT_THAT(points.size(), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    // Only the first sprite of each pair has its y overwritten by the register. A register that
    // went to the wrong particle when others died would differ from x.
    for (std::size_t i = 0; i < points.size(); i += 2) EXPECT_EQ(points[i].x, points[i].y);
    EXPECT_EQ(system->sprites().data(), memory);
}

TEST_F(Particles, OpacityFadesEveryChannelAndNothingCanBeTouched) {
    const auto system = start({.lifetime = {1}}, 1, {},
                              {set(SPRITE_GREEN, 0.5f), set(SPRITE_OPACITY, 0.4f), set(SPRITE_SCALE_X, 2),
                               set(SPRITE_ROTATION, 90)});
    system->setDeck(std::make_shared<QuadDeck>(engine.textures.blank(4, 4), Rect::centered({20, 20})));
    system->surge(1, {5, 0});
    DrawList list;
    layer.render(list);
    ASSERT_EQ(list.vertices().size(), 4u);
    // The channels are multiplied by the opacity: 0.4 * 255 = 102, and green is 0.5 * 0.4 * 255 =
    // 51.
    EXPECT_THAT(list.vertices()[0].color, ElementsAre(102, 51, 102, 102));
    // The corner (-10, -10) is widened to (-20, -10), turned by 90 degrees to (10, -20) and moved
    // by 5 to (15, -20). The layer's centre at (100, 100) brings it to (115, 80).
    EXPECT_THAT(list.vertices()[0].position, IsAt(115, 80));
    EXPECT_EQ(layer.propForPoint({0, 0}), nullptr);
}

TEST_F(Particles, ATimedEmitterKeepsItsBeatInItsAreaUntilStopped) {
    const auto system = start({.lifetime = {5}}, 50);
    const auto emitter = std::make_shared<TimedEmitter>(engine, Spread<float>{0.1f});
    emitter->emission = {2};
    emitter->setLoc({100, 50});
    emitter->area = {{0, 0}, {10, 2}};
    system->setEmitter(emitter);
    emitter->start();
    wait(1);
    emitter->stop();
    wait(1);
    // Ten beats of 0.1 seconds with 2 particles each. The second after stop() adds none, and a
    // lifetime of 5 seconds means none has died.
    EXPECT_EQ(system->particleCount(), 20u);
    for (const Vec2 point : positions(*system)) EXPECT_TRUE((Rect{{100, 50}, {110, 52}}.contains(point)));
    // The engine's generator must still give its first number, so particles may not draw from it.
    // Otherwise effects would change whatever else depends on the seed.
    EXPECT_EQ(engine.random.percent(), Random(engine.environment.seed).percent());
}

TEST_F(Particles, ADistanceEmitterSpacesItsParticlesEvenlyAndReplacesTheOldest) {
    const auto system = start({.lifetime = {5}}, 3);
    const auto leader = std::make_shared<Prop>(engine);
    leader->setLoc({100, 0});
    const auto emitter = std::make_shared<DistanceEmitter>(engine, 20);
    emitter->linkLoc(leader);
    system->setEmitter(emitter);
    emitter->start();
    step(10);
    // Only distance sets off particles, so ten steps at rest give none.
    EXPECT_EQ(system->particleCount(), 0u);
    leader->setLoc({100, 50});
    step();
    // A move of 50 in one step leaves particles at 20 and 40 rather than bunched at the end. The
    // 10 left over count towards the next one, at 60.
    EXPECT_THAT(positions(*system), ElementsAre(IsAt(100, 20), IsAt(100, 40)));
    leader->setLoc({100, 85});
    step();
    EXPECT_THAT(positions(*system), ElementsAre(IsAt(100, 40), IsAt(100, 60), IsAt(100, 80)));
}

TEST_F(Particles, ASystemLeavesItsLayerWhenItsRootIsDropped) {
    start({.lifetime = {1}}, 1)->surge(1, {});
    engine.actions.detachRoot();
    // The root is dropped rather than reattached, so what it ran will not go on. The system must
    // leave the layer by itself, as nothing here removes it.
    engine.actions.dropDetachedRoot();
    EXPECT_TRUE(layer.props().empty());
}

}  // namespace
}  // namespace engine
