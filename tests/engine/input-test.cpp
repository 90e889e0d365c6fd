/*
 * Covers how events reach listeners and how raw touches become events. The first tests drive a
 * dispatcher directly and change its listeners in mid-dispatch. The touch tests feed fingers into
 * the engine's input while the fixture records what comes out, so their expectations depend on the
 * order of the touches and on those that came before.
 */
#include "engine/input.hpp"

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr EventType<> E{"e"};
constexpr EventType<> OTHER{"other"};

TEST(Events, ListenersRunByPriorityAndAStopEndsOneDispatchOnly) {
    EventDispatcher dispatcher;
    std::string order;
    dispatcher.addEventListener(E, [&](Event&) { order += 'b'; });
    dispatcher.addEventListener(E, [&](Event&) { order += 'c'; });
    dispatcher.addEventListener(OTHER, [&](Event&) { order += 'x'; });
    // Smaller numbers run first and the default comes after 2. So the first dispatch ends at 'a';
    // with the stopper gone, the same event object runs through "abc" and must not remain stopped.
    Subscription stopper = dispatcher.subscribe(E, std::mem_fn(&Event::stop), 2);
    dispatcher.addEventListener(
        E, [&](Event&) { order += 'a'; }, 1);

    Event event;
    dispatcher.dispatchEvent(E, event);
    stopper.reset();
    dispatcher.dispatchEvent(E, event);
    EXPECT_EQ(order, "aabc");
}

TEST(Events, AKindIsItsNameAndTheClassOfItsEvents) {
    struct Tap : Event {
        int finger = 0;
    };
    static constexpr EventType<Tap> TAP{"e"};
    EventDispatcher dispatcher;
    std::vector<int> fingers;
    int plain = 0;
    dispatcher.addEventListener(TAP, [&](Tap& tap) { fingers.push_back(tap.finger); });
    dispatcher.addEventListener(E, [&](Event&) { ++plain; });

    Tap tap{.finger = 3};
    dispatcher.dispatchEvent(TAP, tap);
    dispatcher.dispatchEvent(E);
    // No type is given here, so the event must carry the one from its first dispatch; it reaches
    // the tap listener a second time.
    dispatcher.dispatchEvent(tap);  // passed on under the name it came with
    EXPECT_THAT(fingers, ElementsAre(3, 3)) << "a plain event of the same name is not a tap";
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(dispatcher.hasEventListener(TAP));
    EXPECT_FALSE(dispatcher.hasEventListener(OTHER));
}

TEST(Events, AListenerMayAddOrRemoveListenersOrDestroyTheDispatcher) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    Subscription removed;
    dispatcher->addEventListener(E, [&](Event&) {
        removed.reset();
        dispatcher->addEventListener(E, [](Event&) { FAIL() << "added during the dispatch"; });
    });
    removed = dispatcher->subscribe(E, [](Event&) { FAIL() << "removed"; });
    // By now the second listener is removed and the new one sits out this dispatch. The walk over
    // the listeners has to survive the dispatcher's end.
    dispatcher->addEventListener(E, [&](Event&) { dispatcher.reset(); });
    dispatcher->addEventListener(E, [](Event&) { FAIL() << "gone with its dispatcher"; });
    dispatcher->dispatchEvent(E);
    EXPECT_FALSE(dispatcher);
}

struct Input : support::EngineFixture {
    Input() {
        for (const auto& type : TOUCH_EVENTS) {
            engine.input.addEventListener(type, [this](auto& event) { heard.push_back(event); });
        }
    }

    std::vector<TouchEvent> heard;
};

TEST_F(Input, CountsQuickTapsAtOnePlace) {
    const auto tapAfter = [&](double seconds, Vec2 pos) {
        wait(seconds);
        engine.input.touchDown(0, pos);
        engine.input.touchUp(0, pos);
        return heard.back().tapCount;
    };
    EXPECT_EQ(tapAfter(1, {0, 0}), 1);
    EXPECT_EQ(tapAfter(0.3, {30, 0}), 2);
    EXPECT_EQ(tapAfter(0.1, {30, 0}), 3);
    // Time and distance both count from the tap before: 0.3 s and 30 units still join on, while
    // 0.31 s or a jump of 50 units starts again at 1.
    EXPECT_EQ(tapAfter(0.31, {30, 0}), 1);
    EXPECT_EQ(tapAfter(0.1, {80, 0}), 1);

    engine.input.touchDown(0, {80, 0});
    engine.input.touchCancel(0, {80, 0});
    EXPECT_EQ(tapAfter(0.1, {80, 0}), 1) << "a cancelled touch was no tap";
    EXPECT_EQ(tapAfter(0.1, {80, 0}), 2);
    engine.input.touchCancel(0, {80, 0});
    EXPECT_EQ(tapAfter(0.1, {80, 0}), 3) << "a cancel of no finger ends nothing";

    engine.input.touchDown(0, {80, 0});
    wait(0.1);
    engine.input.touchDown(0, {80, 0});
    EXPECT_EQ(heard.back().tapCount, 1) << "a touch whose lift the host lost was no tap either";
}

TEST_F(Input, EveryFingerThatWentDownEndsExactlyOnce) {
    // Finger 0 is not down yet, so nothing may be heard: the story below begins with a touchDown.
    engine.input.touchMove(0, {});
    engine.input.touchUp(0, {});
    engine.input.touchDown(0, {1, 1});
    engine.input.touchDown(1, {9, 9});
    engine.input.touchMove(0, {4, 5});
    EXPECT_EQ(heard.back().move, (Vec2{3, 4}));
    // Finger 1 is already down, so its old touch is cancelled before the new one starts, which
    // keeps downs and ends in pairs.
    engine.input.touchDown(1, {9, 9});
    engine.input.cancelAllTouches();
    engine.input.touchUp(0, {});

    std::vector<std::string> story;
    for (const TouchEvent& event : heard)
        story.push_back(std::string(event.type) + std::to_string(event.idx));
    EXPECT_THAT(story, ElementsAre("touchDown0", "touchDown1", "touchMove0", "touchCancel1", "touchDown1",
                                   "touchCancel0", "touchCancel1"));
}

}  // namespace
}  // namespace engine
