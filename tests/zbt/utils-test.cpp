/*
 * Tests the small helpers that the game's screens build on: lists, timers, moves, touch positions,
 * number texts and swipes. Timers and moves need a running engine, so their tests step it frame by
 * frame, 60 to the second, and look at what has been called by then. The others call a helper and
 * compare its result at once.
 */
#include "zbt/utils.hpp"

#include "support/engine-fixture.hpp"
#include "zbt/zbt-gesture.hpp"
#include "zbt/zbt-list.hpp"
#include "zbt/zbt-timer.hpp"

namespace zbt {
namespace {

using support::IsAt;

TEST(List, PositionsCountFromOneAndMissingItemsAreHarmless) {
    ZBTList<char> list;
    EXPECT_FALSE(list.pop() || list.popFirst() || list.getLast());
    list.loadFromTable(std::string("abcab"));
    EXPECT_EQ(list.indexOf('b'), 2);
    EXPECT_EQ(list.indexOf('z'), 0);
    EXPECT_FALSE(list.objectAtIndex(0) || list.objectAtIndex(6));
    list.remove('z');
    list.removeObjectAtIndex(0);
    list.removeObjectAtIndex(6);
    // Takes out the first match only: "abcab" becomes "acab". Taking one item from each end then
    // leaves "ca".
    list.remove('b');
    EXPECT_EQ(list.popFirst(), 'a');
    EXPECT_EQ(list.pop(), 'b');
    EXPECT_EQ(std::string(list.begin(), list.end()), "ca");
}

TEST(List, AWalkReadsEachPositionAsTheListThenHoldsIt) {
    ZBTList<char> list{'a', 'b', 'c'};
    std::string walked;
    // Removing a at position 1 moves b there, so position 2 reads c and b is never visited. The d
    // added during the walk is still reached.
    list.iterate([&](int position, char item) {
        walked += std::to_string(position) + item;
        if (item == 'a') list.remove(item);
        if (item == 'c') list.add('d');
    });
    EXPECT_EQ(walked, "1a2c3d");
}

TEST(List, AShuffleReachesEveryOrderAboutEqually) {
    engine::Random random(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string items = "abc";
        ++counts[shuffleArray(items, random)];
    }
    EXPECT_EQ(counts.size(), 6u);
    // 6000 shuffles over 6 orders make 1000 each, and a tenth either way is allowed.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100) << order;
    ZBTList<int>().shuffle(random);
}

using Utilities = support::EngineFixture;

TEST_F(Utilities, ATimerOfNoSpanCallsAtOnceAndARestartCancelsTheLastOne) {
    std::string calls;
    auto handle = ZBTTimer::startTimer(scope, 0, [&] { calls += 'a'; });
    EXPECT_EQ(calls, "a");
    ZBTTimer::restartTimer(handle, scope, 0.5, [&] { calls += 'x'; });
    step(29);
    // Cancels x one step before its 30 steps are up. The new callback restarts its own timer while
    // it runs and must live on to add b. As 0.005 s is not zero, c waits for the next step.
    ZBTTimer::restartTimer(handle, scope, 0.5, [&] {
        ZBTTimer::restartTimer(handle, scope, 0.005, [&] { calls += 'c'; });
        calls += 'b';
    });
    step(30);
    EXPECT_EQ(calls, "ab");
    step();
    EXPECT_EQ(calls, "abc");
}

TEST(MoveTo, LastsItsDistanceOverTheAdjustedSpeed) {
    const support::Device phone{"iOS", 640, 960};
    // The first move covers 400 units, from 3-4-5 sides, in 60 steps. A speed of 0.5 halves the
    // time instead of doubling it, a delay of 0.3 s adds 18 steps, and a move to where the object
    // already is still takes one step.
    const std::tuple<support::Device, Move, int> cases[]{
        {{}, {.to = {240, 320}}, 60},
        {{}, {.to = {0, 400}, .speed = 0.5f, .ease = engine::Ease::EASE_OUT}, 30},
        {{}, {.to = {0, 400}, .delay = 0.3}, 78},
        {{}, {.to = {0, 0}}, 1},
        {phone, {.to = {400, 0}}, 120},
    };
    // Takes copies, as each move gets its own onComplete and the cases are const.
    for (auto [device, move, steps] : cases) {
        support::TestEngine test(device);
        const auto prop = std::make_shared<engine::Prop>(test.engine);
        bool arrived = false;
        move.onComplete = [&] { arrived = true; };
        moveTo(ZBT(test.engine.environment), *prop, move);
        EXPECT_EQ(test.stepsUntil([&] { return arrived; }), steps);
        EXPECT_THAT(prop->getLoc(), IsAt(move.to.x, move.to.y));
    }
}

TEST_F(Utilities, ASecondMoveAddsItsOffsetAndADestroyedObjectNeverArrives) {
    const ZBT zbt(engine.environment);
    auto prop = std::make_shared<engine::Prop>(engine);
    moveTo(zbt, *prop, {.to = {400, 0}});
    moveTo(zbt, *prop, {.to = {400, 0}, .ease = engine::Ease::SOFT_EASE_OUT});
    wait(0.5);
    EXPECT_THAT(prop->getLoc(), IsAt(300, 0));

    // Keeps the object alive, so it is safeDestroy() that must stop the move and not the object's
    // end. A second call has to do no harm.
    const auto stillHeld = prop;
    moveTo(zbt, *prop, {.onComplete = [] { FAIL(); }});
    safeDestroy(prop);
    safeDestroy(prop);
    wait(2);
}

TEST(Touches, ConvertToViewUnitsAroundTheMiddle) {
    support::TestEngine test({"iOS", 750, 1334});
    const ZBT zbt(test.engine.environment);
    engine::Prop layer(test.engine);
    layer.setScl({2, 4});
    EXPECT_THAT((Vec2{convertTouchPosX(zbt, 375), convertTouchPosY(zbt, 0)}), IsAt(0, -568));
    // The screen maps to a view of 640 by 1136 around its middle, so its left edge is -320 and its
    // bottom 568. The layer's scale divides these: -320 / 2 = -160 and 568 / 4 = 142.
    EXPECT_THAT((Vec2{convertTouchPosX(zbt, 0, &layer), convertTouchPosY(zbt, 1334, &layer)}),
                IsAt(-160, 142));
}

TEST(Scores, GroupTheirWholeDigitsByThree) {
    const std::pair<double, const char*> cases[]{
        {0, "0"},       {999, "999"},      {1000, "1,000"},           {100000, "100,000"},
        {-123, "-123"}, {-1234, "-1,234"}, {1234.5678, "1,234.5678"}, {2147483647, "2,147,483,647"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(commaVvalue(number), text);
}

TEST(Geometry, AnglesTurnClockwiseAndEdgesCountAsInside) {
    // Y grows downwards, so straight down is 90 degrees.
    EXPECT_FLOAT_EQ(calcAngleRotation({1, 1}, {1, 11}), 90);
    EXPECT_FLOAT_EQ(calcAngleRotation({}, {-10, 0}), 180);
    EXPECT_TRUE(isTouchAtObjectEx({10, 10}, {1, 0}, {6, 5}));
    EXPECT_FALSE(isTouchAtObjectEx({10, 10}, {}, {5.01f, 0}));
}

TEST(Gesture, ASwipeGoesFarEnoughWithLittleDrift) {
    // A vertical swipe needs 50 units and a horizontal one 60, each with at most 30 of drift. The
    // points lie on these limits or just past them.
    const std::pair<Vec2, std::string> cases[]{{{30, 50}, "down"},   {{0, 49}, ""},   {{31, 90}, ""},
                                               {{0, -50}, "up"},     {{59, 0}, ""},   {{60, 0}, "right"},
                                               {{-60, -30}, "left"}, {{-60, -31}, ""}};
    for (const auto& [point, expected] : cases) {
        ZBTGesture tracker;
        tracker.startSwipeGestureTracker(4, {});
        // A far point on the way must not matter: the result follows from the start and the last
        // point.
        tracker.trackSwipeGesturePoint(4, {500, 500});
        const auto& gesture = *tracker.getSwipeGesture(4);
        std::string found;
        if (tracker.isVerticalSwipeGesture(4, point)) found += gesture.swipeUp ? "up" : "down";
        if (tracker.isHorizontalSwipeGesture(4, point)) found += gesture.swipeLeft ? "left" : "right";
        EXPECT_EQ(found, expected) << testing::PrintToString(point);
        EXPECT_EQ(gesture.endPoint.has_value(), !expected.empty());
    }
}

TEST(Gesture, FollowsOneFingerAtATime) {
    ZBTGesture tracker;
    tracker.startSwipeGestureTracker(1, {});
    // Must leave finger 1 in charge, or finger 2 could start on the next line and its swipe would
    // count.
    tracker.cancelSwipeGesture(2);
    tracker.startSwipeGestureTracker(2, {});
    EXPECT_FALSE(tracker.isVerticalSwipeGesture(2, {0, 100}));
    tracker.cancelSwipeGesture(1);
    tracker.startSwipeGestureTracker(2, {});
    EXPECT_TRUE(tracker.isVerticalSwipeGesture(2, {0, 100}));
}

}  // namespace
}  // namespace zbt
