/*
 * Drags, flings and scrolls a long column by touch and counts the simulated frames until it comes
 * to rest. The content moves against a fixed view, so its y runs from 0 at the top to 400 - 3000 =
 * -2600 at the end. Touches act on the position at once, while coasting, gliding back and fading
 * need steps.
 */
#include "qv/gui/scroller.hpp"

#include "qv/layout/box-layout.hpp"
#include "support/kit-fixture.hpp"

namespace qv {
namespace {

using support::IsAt;

/// A column 3000 high in a view of 200 by 400.
struct ScrollView : support::TestKit {
    explicit ScrollView(const support::Device& device = {}) : TestKit(device) {
        view->setSize({200, 400});
        scroller = Scroller::create(
            kit, {.parent = view.get(),
                  .layout = std::make_shared<VBoxLayout>(BoxLayout::Params{.gap = {}, .size = {200, 400}}),
                  .hScrollEnabled = false,
                  .children = {Graphics::create(kit, {50, 1000}), Graphics::create(kit, {50, 2000})}});
        // Lays the children out now instead of on a later frame, so that the bounds are right
        // before the first touch.
        scroller->updateComponent();
    }

    float y() const { return scroller->getPos().y; }

    std::shared_ptr<View> view = View::create(kit, *openScene());
    std::shared_ptr<Scroller> scroller;
};

// The view is kept apart from the test class so that a plain test can build one for each device.
struct Scrolling : testing::Test, ScrollView {};

TEST_F(Scrolling, CoastsOnAfterTheFingerLifts) {
    // The second fling starts where the first came to rest. Together they coast about 1200, which
    // leaves the column well short of -2600, so no bound cuts the distances.
    const std::tuple<float, int, float> cases[]{{20, 51, 199}, {150, 66, 999}};
    for (const auto& [lastMove, frames, distance] : cases) {
        down({50, 0});
        move({60, -lastMove});
        step(5);
        up({60, -lastMove});
        const float released = y();
        EXPECT_EQ(stepsUntil([&] { return !scroller->isScrolling(); }), frames);
        EXPECT_NEAR(released - y(), distance, 0.5);
    }
    EXPECT_EQ(scroller->getPos().x, 0);
}

TEST_F(Scrolling, TakesOneMoveAFrameFromOneFinger) {
    down({}, 0);
    down({}, 1);
    // The scroller follows the finger that came first, so this move and the later lift of finger 1
    // do nothing. Of the two moves of finger 0 in one frame the first counts, hence -10.
    move({0, -30}, 1);
    move({0, -10}, 0);
    move({0, -20}, 0);
    up({}, 1);
    step();
    EXPECT_EQ(y(), -10);
    EXPECT_TRUE(scroller->wasScrolling());
}

TEST_F(Scrolling, ResistsBeingPulledPastItsBoundsAndGlidesBack) {
    EXPECT_EQ(scroller->scrollBoundaries(), (engine::Rect{{0, -2600}, {0, 0}}));
    down({});
    move({0, 8});
    // Past the bound the column gives way by a quarter of the finger's way: 8 becomes 2.
    EXPECT_NEAR(y(), 2, 0.01);
    up({0, 8});
    step();
    EXPECT_NEAR(scroller->getScrollingForce().y, 8 * 0.9 * 0.35, 1e-4);
    // The glide starts some frames after the release, so its 30 steps are counted from there.
    stepsUntil([&] { return scroller->isAnimating(); });
    EXPECT_EQ(stepsUntil([&] { return y() == 0; }), 30);
}

TEST_F(Scrolling, WithoutBounceItNeverLeavesItsBounds) {
    scroller->setVBounceEnabled(false);
    down({});
    move({0, 8});
    EXPECT_EQ(y(), 0);
    up({0, 8});
    step();
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, AScrollToIsClippedAndATouchStopsIt) {
    // The target is clipped to (0, -2600). The tap comes halfway, at -1300, and the position must
    // hold for the second after it. The completion callback must not run for a scroll that was cut
    // short.
    scroller->scrollTo({99, -9999}, 1, [] { FAIL(); });
    wait(0.5);
    tap({});
    wait(1);
    EXPECT_THAT(scroller->getPos(), IsAt(0, -1300));
}

TEST_F(Scrolling, TheBarShowsAtEachTouchFadesAndGoesWithTheScroller) {
    tap({});
    const auto bar = view->getLayer()->props().back();
    EXPECT_THAT(bar->getLoc(), IsAt(381.5, 0));
    wait(1.75);
    EXPECT_NEAR(bar->getColor().a, 0.5, 1e-3);
    // A touch during the fade brings the bar back to full and starts its wait afresh; a second
    // later it is still opaque.
    tap({});
    wait(1);
    EXPECT_EQ(bar->getColor(), engine::WHITE);

    scroller->dispose();
    EXPECT_EQ(bar->layer(), nullptr);
    EXPECT_EQ(engine.actions.size(), 0u);
}

TEST_F(Scrolling, LaysItselfOutAgainTheFrameAfterItsChildrenChange) {
    scroller->addChild(Graphics::create(kit, {50, 500}));
    step(2);
    EXPECT_EQ(scroller->getHeight(), 3500);
    EXPECT_EQ(engine.actions.size(), 1u) << "and then rests";
}

TEST(ScrollViews, FixScaleShiftsOnlyWhereTheWorldIsHalfTheView) {
    const std::pair<support::Device, float> cases[]{
        {{}, 0.0f}, {support::RETINA_TABLET, 100.0f}, {support::DOWNSCALED_PHONE, 0.0f}};
    for (const auto& [device, shift] : cases) {
        // On the tablet both the position and the lower bound shift by 100, so the bound becomes
        // -2700.
        ScrollView test(device);
        test.scroller->fixScale(100);
        test.wait(1);
        EXPECT_EQ(test.y(), shift);
        EXPECT_EQ(test.scroller->scrollBoundaries().min.y, -2600 - shift);
    }
}

}  // namespace
}  // namespace qv
