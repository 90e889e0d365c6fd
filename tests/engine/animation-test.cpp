/*
 * Checks that animations change props by the right amounts in the right number of steps, and that
 * the curves behind them keep their shape. An animation is built as a chain of commands, does
 * nothing until it is played on a scope, and then advances with the fixture's steps; the handle
 * from playing it tells when it has ended. A second is 60 steps.
 */
#include "engine/animation.hpp"

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using support::IsAt;

struct Sequencer : support::EngineFixture {
    /// Plays it to its end and answers how many steps that took.
    int run(const Animation& animation) {
        const ActionHandle handle = animation.play(scope);
        return stepsUntil([&] { return !handle.isActive(); });
    }

    std::shared_ptr<Prop> prop = std::make_shared<Prop>(engine);
    std::shared_ptr<Prop> other = std::make_shared<Prop>(engine);
};

TEST_F(Sequencer, EachCommandStartsFromWhatThePropHoldsAndRunsLinearly) {
    using Read = float (*)(const Prop&);
    const Read x = [](const Prop& p) { return p.getLoc().x; };
    const Read scale = [](const Prop& p) { return p.getScl().y; };
    const Read angle = [](const Prop& p) { return p.getRot(); };
    const Read alpha = [](const Prop& p) { return p.getColor().a; };
    // The animation's curve shapes the fades only.
    const auto with = [&] { return Animation(prop, 0.5, Ease::SOFT_EASE_OUT); };
    // The last three columns are the value to read and what it holds after 15 and after 30 steps.
    // The prop is shared, so cases set their start first; the fades bring their own, 0 for fadeIn
    // and 1 for fadeOut, whatever the prop held. From 0, seekRot to 90 goes a full turn further to
    // 450 and to 270 goes directly; from 450 to 0 it carries on forward to 720.
    const std::tuple<const char*, Animation, Read, float, float> cases[]{
        {"seekLoc", with().setLoc({10, 0}).seekLoc({30, 0}), x, 20, 30},
        {"moveLoc", with().setLoc({10, 0}).moveLoc({30, 0}), x, 25, 40},
        {"a named curve", with().setLoc({}).moveLoc({40, 0}, {}, Ease::SOFT_EASE_IN), x, 30, 40},
        {"seekScl", with().setScl({2, 2}).seekScl({4, 4}), scale, 3, 4},
        {"moveScl", with().setScl({2, 2}).moveScl({4, 4}), scale, 4, 6},
        {"moveRot", with().setRot(10).moveRot(90), angle, 55, 100},
        {"seekRot forward", with().setRot(0).seekRot(90), angle, 225, 450},
        {"seekRot backward", with().setRot(0).seekRot(-90), angle, -225, -450},
        {"seekRot back to 0", with().setRot(450).seekRot(0), angle, 585, 720},
        {"seekRot the short way", with().setRot(0).seekRot(270), angle, 135, 270},
        {"seekColor", with().setColor(WHITE).seekColor({0, 0, 0, 0.5f}), alpha, 0.75f, 0.5f},
        {"moveColor", with().setColor(TRANSPARENT).moveColor({0, 0, 0, 0.5f}), alpha, 0.25f, 0.5f},
        {"fadeIn", with().fadeIn(), alpha, 0.25f, 1},
        {"fadeOut", with().setColor(TRANSPARENT).fadeOut(), alpha, 0.75f, 0},
    };
    for (const auto& [what, animation, read, halfway, end] : cases) {
        const ActionHandle handle = animation.play(scope);
        step(15);
        EXPECT_NEAR(read(*prop), halfway, 1e-3) << what;
        step(15);
        EXPECT_NEAR(read(*prop), end, 1e-3) << what;
        EXPECT_FALSE(handle.isActive()) << what;
    }
}

TEST_F(Sequencer, StartsAtTheNextStepAndSetsTakeNoTime) {
    bool done = false;
    Animation(prop).also(other).setVisible(false).setIndex(3).play(scope, [&] { done = true; });
    EXPECT_TRUE(prop->getVisible());
    step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(prop->getVisible());
    EXPECT_EQ(other->getIndex(), 3);
}

TEST_F(Sequencer, GroupsLastAsLongAsTheirPartsWithNoStepLostBetweenThem) {
    const auto pause = [](double seconds) { return Animation().wait(seconds); };
    EXPECT_EQ(run(Animation(prop).moveRot(1)), 60) << "a second by default";
    EXPECT_EQ(run(Animation().sequence({pause(0.1), pause(0.2)})), 18);
    EXPECT_EQ(run(Animation().parallel({pause(0.1), pause(0.5), pause(0.2)}).wait(0.1)), 36);
    // A pass of 0.025 s is 1.5 steps. The half step left over carries into the next pass, so 20
    // take 30 steps; rounding each one up would take 40.
    EXPECT_EQ(run(Animation().loop(pause(0.025), 20)), 30);
    EXPECT_EQ(run(Animation().loop(pause(1), 0)), 1);

    const Animation round = Animation().parallel({Animation(prop).moveLoc({1, 0}, 0.1), pause(0.2)});
    // The longer part sets a round's length, 12 steps, and 2 * 3 rounds make 72; six moves of 1
    // give x = 6.
    EXPECT_EQ(run(Animation().loop(Animation().loop(round, 2), 3)), 72);
    EXPECT_THAT(prop->getLoc(), IsAt(6, 0));
}

TEST_F(Sequencer, AnEndlessLoopThatTakesNoTimeRunsOnceAStep) {
    int calls = 0;
    // A pass without length must yield until the next step, or playing this would hang.
    Animation().loop(Animation().callFunc([&] { ++calls; })).play(scope);
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Sequencer, MovesAddUpAndEachTargetSeeksFromItsOwnPlace) {
    Animation(prop).moveLoc({10, 0}).play(scope);
    // Both moves run side by side and add their shares instead of writing absolute places: 10 + 5
    // along x.
    run(Animation(prop).moveLoc({5, 5}));
    EXPECT_THAT(prop->getLoc(), IsAt(15, 5));

    Animation(prop).also(other).seekLoc({5, 5}).play(scope);
    wait(0.5);
    EXPECT_THAT(prop->getLoc(), IsAt(10, 5));
    EXPECT_THAT(other->getLoc(), IsAt(2.5, 2.5));
}

TEST_F(Sequencer, PausesResumesAndStopsWithoutCompleting) {
    ActionHandle handle = Animation(prop).moveLoc({60, 0}).play(scope, [] { FAIL(); });
    step(10);
    handle.pause();
    step(10);
    handle.resume();
    step(10);
    handle.stop();
    wait(2);
    EXPECT_THAT(prop->getLoc(), IsAt(20, 0));
}

TEST_F(Sequencer, SurvivesACallbackThatDestroysItsOwnerOrItsTarget) {
    const auto never = [] { FAIL(); };
    // The scope belongs to the prop that the first part destroys, so the rest of that part, its
    // sibling and the completion must stay silent.
    Animation(prop)
        .parallel({Animation().callFunc([&] { prop.reset(); }).callFunc(never), Animation().callFunc(never)})
        .play(prop->scope(), never);
    // This one plays on the fixture's scope and outlives its target, so fadeOut still takes its 30
    // steps.
    EXPECT_EQ(run(Animation(other).callFunc([&] { other.reset(); }).fadeOut(0.5)), 30);
    EXPECT_EQ(engine.propCount(), 0u);
}

TEST(Easing, EveryCurveRisesFromZeroToOneInItsOwnWay) {
    // From the slowest start to the fastest.
    const Ease curves[]{Ease::FLAT,          Ease::SHARP_EASE_OUT, Ease::EASE_OUT,     Ease::SHARP_SMOOTH,
                        Ease::SOFT_EASE_OUT, Ease::SMOOTH,         Ease::SOFT_SMOOTH,  Ease::LINEAR,
                        Ease::SOFT_EASE_IN,  Ease::EASE_IN,        Ease::SHARP_EASE_IN};
    // Starts below 0 so that FLAT, which still holds back at 0.3, can pass as the first.
    float slower = -1;
    for (const Ease curve : curves) {
        SCOPED_TRACE(static_cast<int>(curve));
        EXPECT_EQ(ease(curve, 0), 0);
        EXPECT_EQ(ease(curve, 1), 1);
        for (float t = 0; t < 1; t += 0.01f) ASSERT_LE(ease(curve, t), ease(curve, t + 0.01f));
        EXPECT_GT(ease(curve, 0.3f), slower);
        slower = ease(curve, 0.3f);
    }
}

TEST(Easing, AKeyCurveHoldsOrBlendsBetweenItsKeys) {
    const KeyCurve curve{{{0, 1, Ease::FLAT}, {0.1 + 0.2, 2, Ease::LINEAR}, {1.3, 4}}};
    // The key time 0.1 + 0.2 lies a hair above 0.3, yet 0.3 must already find the second key. 0.8
    // is halfway to the last, hence 3, and times outside the keys get the nearest value.
    const std::pair<double, float> cases[]{{-1, 1}, {0.29, 1}, {0.3, 2}, {0.8, 3}, {9, 4}};
    for (const auto& [time, value] : cases) EXPECT_NEAR(curve.valueAt(time), value, 1e-4) << time;
}

}  // namespace
}  // namespace engine
