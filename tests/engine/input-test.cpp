#include "engine/input.hpp"

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Events, ListenersRunByPriorityAndAStopEndsOneDispatchOnly) {
    EventDispatcher dispatcher;
    std::string order;
    dispatcher.addEventListener("e", [&](Event&) { order += 'b'; });
    dispatcher.addEventListener("e", [&](Event&) { order += 'c'; });
    dispatcher.addEventListener("other", [&](Event&) { order += 'x'; });
    Subscription stopper = dispatcher.subscribe("e", std::mem_fn(&Event::stop), 2);
    dispatcher.addEventListener(
        "e", [&](Event&) { order += 'a'; }, 1);

    Event event{.type = "e"};
    dispatcher.dispatchEvent(event);
    stopper.reset();
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(order, "aabc");
}

TEST(Events, AListenerMayAddOrRemoveListenersOrDestroyTheDispatcher) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    Subscription removed;
    dispatcher->addEventListener("e", [&](Event&) {
        removed.reset();
        dispatcher->addEventListener("e", [](Event&) { FAIL() << "added during the dispatch"; });
    });
    removed = dispatcher->subscribe("e", [](Event&) { FAIL() << "removed"; });
    dispatcher->addEventListener("e", [&](Event&) { dispatcher.reset(); });
    dispatcher->addEventListener("e", [](Event&) { FAIL() << "gone with its dispatcher"; });
    dispatcher->dispatchEvent("e");
    EXPECT_FALSE(dispatcher);
}

struct Input : support::EngineFixture {
    Input() {
        for (const auto type : TOUCH_EVENTS) {
            engine.input.addEventListener<TouchEvent>(type, [this](auto& event) { heard.push_back(event); });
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
    EXPECT_EQ(tapAfter(0.31, {30, 0}), 1);
    EXPECT_EQ(tapAfter(0.1, {80, 0}), 1);
}

TEST_F(Input, EveryFingerThatWentDownEndsExactlyOnce) {
    engine.input.touchMove(0, {});
    engine.input.touchUp(0, {});
    engine.input.touchDown(0, {1, 1});
    engine.input.touchDown(1, {9, 9});
    engine.input.touchMove(0, {4, 5});
    EXPECT_EQ(heard.back().move, (Vec2{3, 4}));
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
