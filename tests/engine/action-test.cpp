/*
 * Pins down how timed callbacks behave on simulated steps of a sixtieth of a second, then how a
 * loop turns frame times into steps and how a seeded generator repeats. The timer cases start
 * callbacks on the fixture's scope and advance the clock by hand, so outcomes are counted in
 * steps. Several change the very thing that is running: a callback stops a neighbour, swaps the
 * root it runs under or frees its owner.
 */
#include "engine/action.hpp"

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Actions = support::EngineFixture;

TEST_F(Actions, ATimerFiresAtTheFirstStepAtWhichItsSpanHasPassed) {
    // At 60 steps a second 0.02 s is 1.2 steps and so fires at the second. 0.1 + 0.2 lands just
    // above 0.3 in binary, yet must take 18 steps and not 19.
    const std::pair<double, int> cases[]{{0, 1},    {0.005, 1}, {0.02, 2},     {0.1 + 0.2, 18},
                                         {0.5, 30}, {11, 660},  {0.05 * 9, 27}};
    for (const auto& [seconds, steps] : cases) {
        bool fired = false;
        scope.after(seconds, [&] { fired = true; });
        EXPECT_EQ(stepsUntil([&] { return fired; }), steps) << seconds;
    }
}

TEST_F(Actions, RunInTheOrderOfTheirStartAndNeverInTheStepThatStartedThem) {
    std::string order;
    ActionHandle cancelled;
    scope.nextStep([&] {
        order += 'a';
        cancelled.stop();
        for (int i = 0; i < 100; ++i) scope.after(1, [] {});  // moves the root's storage
        // Started during a step, so it waits for the next one: the first step gives "ab".
        scope.nextStep([&] { order += 'c'; });
    });
    cancelled = scope.nextStep([&] { order += 'x'; });
    scope.nextStep([&] { order += 'b'; });
    step();
    EXPECT_EQ(order, "ab");
    step();
    EXPECT_EQ(order, "abc");
}

TEST_F(Actions, AHandlePausesItsActionAndIsHarmlessOnceSpent) {
    int fired = 0;
    ActionHandle timer;
    // The handle must already read as spent inside its own callback, or 100 is added and the final
    // count of 1 fails.
    timer = scope.after(0.5, [&] { fired += timer.isActive() ? 100 : 1; });
    step(10);
    timer.pause();
    wait(2);
    timer.resume();
    EXPECT_EQ(stepsUntil([&] { return fired != 0; }), 20);
    timer.stop();
    timer.resume();
    wait(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(engine.actions.size(), 0u);
}

TEST_F(Actions, APauseFreezesWhatRanAndAResumeDropsWhatThePauseStarted) {
    std::vector<std::string> events;
    scope.after(1, [&] { events.emplace_back("game"); });
    wait(0.4);
    engine.actions.detachRoot();
    scope.after(1, [&] { events.emplace_back("dialog"); });
    scope.after(9, [&] { events.emplace_back("late"); }).whenDropped([&] { events.emplace_back("dropped"); });
    engine.actions.detachRoot();  // must not lose the first root
    EXPECT_EQ(engine.actions.size(), 3u);
    wait(5);
    EXPECT_THAT(events, ElementsAre("dialog"));

    engine.actions.reattachRoot();
    engine.actions.reattachRoot();
    // The 0.4 s before the pause used 24 of the timer's 60 steps, so 36 are left; the wait under
    // the other root does not count.
    EXPECT_EQ(stepsUntil([&] { return events.size() == 3; }), 36);
    wait(10);
    EXPECT_THAT(events, ElementsAre("dialog", "dropped", "game"));
}

TEST_F(Actions, ARootThatIsNeverResumedIsFreedWithAllItHolds) {
    const auto held = std::make_shared<int>();
    bool dialogRan = false;
    const ActionHandle frozen = scope.after(1, [held] { FAIL(); });
    engine.actions.detachRoot();
    scope.after(1, [&] { dialogRan = true; });
    engine.actions.dropDetachedRoot();
    EXPECT_FALSE(frozen.isActive());
    // Dropping the root must free the callback with its captured copy, which leaves the local
    // pointer as the sole owner.
    EXPECT_EQ(held.use_count(), 1);
    wait(1);
    EXPECT_TRUE(dialogRan);
}

TEST_F(Actions, ACallbackMayPauseResumeOrDropTheRootItRunsUnder) {
    std::string order;
    // Detaching freezes the two callbacks still due in this step. In the second step the new
    // root's first callback brings them back, and its sibling goes with the new root. After that
    // the resumed callback drops its own root and still has to run to its end.
    scope.nextStep([&] {
        engine.actions.detachRoot();
        scope.nextStep([&] { engine.actions.reattachRoot(); });
        scope.nextStep([&] { order += "dropped"; });
    });
    scope.nextStep([&] {
        engine.actions.detachRoot();
        engine.actions.dropDetachedRoot();
        order += "resumed";
    });
    scope.nextStep([&] { order += "dropped"; });
    step(2);
    EXPECT_EQ(order, "");
    step(2);
    EXPECT_EQ(order, "resumed");
    EXPECT_EQ(engine.actions.size(), 0u);
}

TEST_F(Actions, ACallbackMayDestroyItsOwnOwner) {
    auto owner = std::make_shared<Prop>(engine);
    std::string said;
    // The word is read after the owner, and with it this action, has ended, so the captures must
    // outlive the call. A length of 100 shows that it ran once.
    owner->scope().everyStep([&, word = std::string(100, 'w')] {
        owner.reset();
        said += word;
    });
    owner->scope().nextStep([] { FAIL(); });
    step(3);
    EXPECT_EQ(said.size(), 100u);
    EXPECT_EQ(engine.propCount(), 0u);
}

TEST_F(Actions, FreeingAnEndedCallbackMayStartActions) {
    int ran = 0;
    const auto startMany = [&](void*) {
        for (int i = 0; i < 100; ++i) scope.nextStep([&] { ++ran; });
    };
    // A shared pointer calls its deleter even for null, so destroying this spent callback starts
    // 100 more actions.
    scope.nextStep([last = std::shared_ptr<void>(nullptr, startMany)] {});
    scope.after(1, [&] { ++ran; });
    wait(1);
    EXPECT_EQ(ran, 101);
}

TEST_F(Actions, AScopeEndsWhatItAdoptedAndWhatThatStartsOnItsWayOut) {
    struct Parting : Disposable {
        Callback onDispose;
        void dispose() override { onDispose(); }
    };
    const auto prop = scope.adopt(std::make_shared<Prop>(engine));
    prop->scope().everyStep([] { FAIL(); });
    const auto parting = scope.adopt(std::make_shared<Parting>());
    // Disposal itself starts an action on the scope being cleared; that one must end too.
    parting->onDispose = [&] { scope.nextStep([] { FAIL(); }); };
    scope.adopt(std::make_shared<Prop>(engine));
    EXPECT_EQ(engine.propCount(), 1u) << "adopting keeps nothing alive";

    scope.clear();
    EXPECT_EQ(engine.actions.size(), 0u);
    step();
}

TEST_F(Actions, ABoundCallbackHandedOutEndsWithItsScope) {
    int calls = 0;
    const Callback kept = scope.bind([&] { ++calls; });
    kept();
    scope.clear();
    kept();
    EXPECT_EQ(calls, 1);
    auto outlived = std::make_unique<Scope>(engine.actions);
    const Callback held = outlived->bind([&] { ++calls; });
    outlived.reset();
    held();
    EXPECT_EQ(calls, 1) << "nor once its scope is gone";
}

TEST(LoopPacing, TurnsFrameTimesIntoSteps) {
    struct Case {
        const char* what;
        Loop::Flags flags;
        bool honorsFlags;
        std::vector<double> frames;  // in steps
        std::vector<int> due;
    };
    // The flags are the boost, then the write-off of long delays. Fractions add up: three quarters
    // of a step are not yet due, 1.01 are, while 0.96 already counts as one.
    const Case cases[]{
        {"jitter at 60 Hz", {true, true}, true, {0.96, 1.04, 0.97, 0.99}, {1, 1, 1, 1}},
        {"240 Hz", {true, true}, true, {0.25, 0.25, 0.25, 0.26}, {0, 0, 0, 1}},
        {"a slow frame is made up", {true, true}, true, {3, 1}, {3, 1}},
        {"but not without boost", {false, true}, true, {3, 1}, {1, 1}},
        {"nor while flags are ignored", {true, true}, false, {3, 1}, {1, 1}},
        {"a stall is written off", {true, true}, true, {600, 1}, {1, 1}},
        {"unless long delays are off", {true, false}, true, {600}, {600}},
    };
    for (const Case& c : cases) {
        Loop loop;
        loop.flags = c.flags;
        loop.honorsFlags = c.honorsFlags;
        std::vector<int> due;
        for (const double frame : c.frames) due.push_back(loop.stepsDue(frame * STEP));
        EXPECT_EQ(due, c.due) << c.what;
    }
}

TEST(RandomRange, CoversBothEndsAndRepeatsWithItsSeed) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.range(-2, 2);
        ASSERT_EQ(value, second.range(-2, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1, 2));
}

}  // namespace
}  // namespace engine
