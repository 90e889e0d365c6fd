/*
 * Sends screen touches through layers and props and records who hears them, in order. Named
 * listeners add to a shared story, and one of them can be chosen to stop the event. A touch visits
 * the prop under it, then that prop's parents, then the layers in turn. The first test checks the
 * mapping from screen to world that this rests on, for several devices.
 */
#include "qv/display/touch-processor.hpp"

#include "support/kit-fixture.hpp"

namespace qv {
namespace {

using support::IsAt;

TEST(LayerMapping, EveryViewShowsItsWorldEdgeToEdgeAndTouchesAgree) {
    const std::pair<support::Device, Vec2> cases[]{{{}, {768, 1024}},
                                                   {support::RETINA_TABLET, {768, 1024}},
                                                   {support::RETINA_PHONE, {320, 480}},
                                                   {{"iOS", 750, 1334}, {320, 568}},
                                                   {support::DOWNSCALED_PHONE, {800, 1280}}};
    for (const auto& [device, world] : cases) {
        support::TestKit test(device);
        const auto layer = test.newLayer(true);
        // The view size must not affect the mapping, so it is set to something useless.
        layer->setViewSize({1, 1});
        Vec2 touched;
        layer->addEventListener(EVENT_TOUCH_DOWN, [&](auto& e) { touched = e.pos; });
        // This is the bottom right corner of the screen. With the world's origin in the middle it
        // lies at half the world size, (384, 512) for 768 by 1024.
        test.engine.input.touchDown(0, test.engine.window.screenSize);
        EXPECT_THAT(touched, IsAt(world.x / 2, world.y / 2));

        const Vec2 density = layer->worldToScreen().direction({100, 100});
        // The flag keeps the scale: 100 units cover as many pixels as before, and just the origin
        // moves, to the middle of 400 by 300.
        layer->setSize({400, 300}, true);
        EXPECT_THAT(layer->worldToScreen().direction({100, 100}), IsAt(density.x, density.y));
        EXPECT_THAT(layer->worldToScreen()({}), IsAt(200, 150));
    }
}

struct Touch : support::KitFixture {
    Touch() {
        listen(*layer, "layer");
        listen(*later, "later");
        listen(*group, "group");
    }

    void listen(DisplayObject& object, const std::string& name) {
        for (const auto& type : TOUCH_EVENTS) {
            object.addEventListener(type, [this, name](TouchEvent& event) {
                // The name is noted before the event is stopped, so the stopper itself is still
                // heard.
                story += name + ' ';
                if (name == "layer") last = event;
                if (name == stopper) event.stop();
            });
        }
    }

    std::shared_ptr<Graphics> square(const std::string& name, Vec2 pos) {
        auto shape = Graphics::create(kit, {20, 20}, layer.get());
        shape->setPos(pos);
        listen(*shape, name);
        return shape;
    }

    std::string heard() { return std::exchange(story, {}); }

    std::shared_ptr<Layer> layer = newLayer(true);
    std::shared_ptr<Layer> later = newLayer(true);
    std::shared_ptr<Group> group = Group::create(kit, {.layer = layer.get()});
    std::string stopper;
    std::string story;
    TouchEvent last;
};

TEST_F(Touch, GoesToThePropItsParentsAndTheLayersUnlessTheLastListenerStopsIt) {
    const auto a = square("a", {});
    group->addChild(a);
    // Stopping in a changes nothing, because the group hears the event after it and lets it go on.
    // Stopped by the group, the last in the chain of parents, it reaches no layer; stopped by the
    // first layer, it misses the second.
    const std::pair<const char*, const char*> cases[]{{"", "a group layer later "},
                                                      {"a", "a group layer later "},
                                                      {"group", "a group "},
                                                      {"layer", "a group layer "}};
    for (const auto& [who, expected] : cases) {
        stopper = who;
        down({});
        EXPECT_EQ(heard(), expected) << who;
        up({});
        EXPECT_EQ(heard(), expected) << who;
    }
    stopper.clear();
    a->setTouchEnabled(false);
    layer->setTouchEnabled(false);
    layer->setTouchEnabled(true);
    down({});
    EXPECT_EQ(heard(), "layer later ") << "no parent of a disabled prop, and the layer keeps its place";
}

TEST_F(Touch, ADragReachesWhereItBeganAndThenWhereItIs) {
    const auto a = square("a", {});
    square("b", {50, 0});
    later->setTouchEnabled(false);
    down({});
    // This point is on neither square, so just a, where the drag began, hears the move. The lift
    // over b reaches both.
    move({30, 0});
    up({50, 5});
    EXPECT_EQ(heard(), "a layer a layer a b layer ");
    EXPECT_EQ(last.touchingProp, a);
    // The move is counted from the previous point, not from the start: (50, 5) - (30, 0).
    EXPECT_THAT(last.move, IsAt(20, 5));
}

TEST_F(Touch, FingersAreCountedAndNeverBelowZero) {
    down({}, 0);
    down({}, 1);
    EXPECT_EQ(last.points.size(), 2u);
    // This layer arrives while finger 1 is still down. It never saw that touch begin, so the
    // cancel must not take its count to -1.
    const auto newcomer = newLayer(true);
    up({}, 0);
    EXPECT_EQ(layer->getTouchCount(), 1);
    engine.input.cancelAllTouches();
    EXPECT_EQ(layer->getTouchCount(), 0);
    EXPECT_EQ(newcomer->getTouchCount(), 0);
}

TEST_F(Touch, AListenerMayDisposeTheLayerThatIsCallingIt) {
    const std::weak_ptr watched = layer;
    square("a", {})->addEventListener(EVENT_TOUCH_UP, [&](auto&) {
        // The test first gives up what it holds itself, the last event, the group and the layer
        // pointer, so that the layer can expire once the touch is over.
        last = {};
        group.reset();
        std::exchange(layer, nullptr)->dispose();
    });
    tap({});
    // On the lift the disposed layer is left out, but the one after it still hears the event.
    EXPECT_EQ(heard(), "a layer later a later ");
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace qv
