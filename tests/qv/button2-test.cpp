/*
 * Sends touches to a button and checks its clicks, its look and which touches get past it. The
 * fixture writes sounds, clicks and cancels into one string, so their order is tested along with
 * their number. Listeners on the layer count the touch events that the button did not consume.
 * Later tests cover toggling, overlays, destruction from within the button's own listeners, and a
 * button inside a scroller.
 */
#include "qv/gui/button2.hpp"

#include "qv/gui/scroller.hpp"
#include "support/kit-fixture.hpp"

namespace qv {
namespace {

/// A button of 100 by 100 units in the middle of the screen.
struct Button : support::KitFixture {
    Button() : KitFixture(support::RETINA_TABLET) {
        kit.buttonSound = [this] { story += "sound "; };
        button->addEventListener(Button2::EVENT_CANCEL, [this](auto&) { story += "cancel "; });
        for (const auto& type : TOUCH_EVENTS) {
            layer->addEventListener(type, [this](auto&) { ++unconsumed; });
        }
    }

    std::shared_ptr<Sprite> newImage(const std::string& name) {
        // A picture of 200 pixels is drawn at a scale of 0.5 on this screen, which gives the 100
        // units; a resting image therefore has a scale of 0.5.
        auto sprite = Sprite::create(kit, {.texture = folder.writePicture(name + ".png", 200, 200)});
        sprite->setName(name);
        return sprite;
    }

    /// The images being drawn, back to front.
    std::string look() const {
        std::string names;
        for (const auto& prop : layer->props()) {
            // The cast is unchecked: it relies on the layer holding nothing but display objects.
            if (prop->isShown()) names += static_cast<const DisplayObject&>(*prop).getName();
        }
        return names;
    }

    // Hands over the story and empties it, so each expectation covers what has happened since the
    // previous call.
    std::string heard() { return std::exchange(story, {}); }

    std::string story;
    int unconsumed = 0;
    std::shared_ptr<Layer> layer = newLayer();
    std::shared_ptr<Sprite> main = newImage("main");
    std::shared_ptr<Sprite> pressed = newImage("pressed");
    // Must stay below the layer and the images, since its initializer uses them and members are
    // initialized in order of declaration.
    std::shared_ptr<Button2> button = Button2::create(kit, {.image = main,
                                                            .imagePressed = pressed,
                                                            .imageDisabled = newImage("disabled"),
                                                            .layer = layer.get(),
                                                            .onClick = [this] { story += "click "; }});
};

TEST_F(Button, ClicksOnceWhenItsFingerLiftsAndKeepsTheWholeTouchToItself) {
    down({});
    EXPECT_EQ(look(), "pressed");
    move({49, 49});
    up({49, 49});
    EXPECT_EQ(heard(), "sound click ");
    EXPECT_EQ(look(), "main");
    EXPECT_EQ(unconsumed, 0);
}

TEST_F(Button, ASecondFingerNeitherClicksNorIsConsumed) {
    down({}, 0);
    down({}, 1);
    up({}, 1);
    EXPECT_EQ(heard(), "");
    // Both the press and the release of the second finger reach the layer, while the first
    // finger's hold on the button is undisturbed.
    EXPECT_EQ(unconsumed, 2);
    up({}, 0);
    EXPECT_EQ(heard(), "sound click ");
}

TEST_F(Button, SlidingOffOrACancelledTouchLetsGoForGood) {
    down({});
    move({200, 0});
    EXPECT_EQ(look(), "main");
    // Coming back onto the button with the same finger does not take up the press again, so the
    // lift that follows is silent.
    move({});
    up({});
    down({});
    engine.input.cancelAllTouches();
    EXPECT_EQ(heard(), "cancel cancel ");
    EXPECT_EQ(look(), "main");
}

TEST_F(Button, ASceneThatOpensOverAHeldButtonLetsGoOfIt) {
    down({});
    openScene("dialog");
    EXPECT_EQ(heard(), "cancel ");
    // The finger was let go of when the dialog opened, so lifting it must not click; the next full
    // tap must.
    up({});
    kit.sceneManager.closeScene();
    tap({});
    EXPECT_EQ(heard(), "sound click ");
    EXPECT_EQ(look(), "main");
}

TEST_F(Button, TheTouchAreaFollowsItsScaleAndCanBeExpanded) {
    const auto clicksAt = [&](float x) {
        tap({x, 0});
        return !heard().empty();
    };
    button->setScale({2, 2});
    // A scale replaces the one before it, and the touch area follows: 100 * 0.7 / 2 = 35 units to
    // either side, which puts 34 inside and 36 outside.
    button->setScale({0.7f, 0.7f});
    EXPECT_TRUE(clicksAt(34));
    EXPECT_FALSE(clicksAt(36));
    button->expandTouchArea();
    EXPECT_TRUE(clicksAt(-45));
    EXPECT_FALSE(clicksAt(46));
}

TEST_F(Button, AToggleFlipsAtEachTouchDownUnlessItIsForcedOn) {
    button->setToggle(true);
    down({});
    // A toggle clicks on the press itself; the lift adds nothing and leaves the pressed image
    // showing.
    EXPECT_EQ(heard(), "sound click ");
    up({});
    EXPECT_EQ(look(), "pressed");
    button->setForceOnToggle(true);
    tap({});
    EXPECT_EQ(heard(), "");
    button->setForceOnToggle(false);
    tap({});
    EXPECT_EQ(heard(), "sound click ");
    EXPECT_EQ(look(), "main");
}

TEST_F(Button, DisabledOrHiddenItLetsTouchesThrough) {
    button->disable();
    EXPECT_EQ(look(), "disabled");
    tap({});
    button->show(false);
    EXPECT_EQ(look(), "");
    tap({});
    // Two taps of two events each, one on the disabled button and one on the hidden button, make
    // four.
    EXPECT_EQ(unconsumed, 4);
    // Enabling also brings the button back into view after show(false).
    button->enable();
    EXPECT_EQ(look(), "main");
    tap({});
    EXPECT_EQ(heard(), "sound click ");
}

TEST_F(Button, OverlaysStayOnTopAndAWobbleCarriesOverToThePressedImage) {
    button->addOverlayChild(newImage("+overlay"));
    button->bounce();
    down({});
    // The press swaps images in the middle of the wobble. The main image must be back at its
    // resting 0.5 while the pressed one carries on, and the lift swaps the roles again.
    wait(0.5);
    EXPECT_EQ(look(), "pressed+overlay");
    EXPECT_EQ(main->getScl().x, 0.5f);
    EXPECT_NE(pressed->getScl().x, 0.5f);
    up({});
    wait(0.5);
    EXPECT_EQ(look(), "main+overlay");
    EXPECT_NE(main->getScl().x, 0.5f);

    button->dispose();
    EXPECT_TRUE(layer->props().empty());
    EXPECT_EQ(engine.actions.size(), 0u);
}

TEST_F(Button, AClickMayCloseTheSceneEvenIfItsListenerHoldsTheButton) {
    // The listener owns the button that owns the listener. Once the fixture drops its own
    // references, closing the scene from inside the click must still remove the button's images.
    button->setOnClick([this, held = button] { kit.sceneManager.closeScene(); });
    button.reset();
    layer.reset();
    main = pressed = nullptr;
    tap({});
    step();
    EXPECT_EQ(engine.propCount(), 0u);
}

TEST_F(Button, APressListenerMayDestroyTheButton) {
    // The member is emptied before dispose runs, so the fixture's reference is gone while
    // doDownButton is still under way.
    button->setOnButtonDown([this] { std::exchange(button, nullptr)->dispose(); });
    button->doDownButton();
    EXPECT_TRUE(layer->props().empty());
}

TEST_F(Button, InAScrollerOnlyAShortStillTapClicks) {
    const auto list = Group::create(kit, {.layer = layer.get(), .size = {300, 300}});
    const auto scroller = Scroller::create(kit, {.parent = list.get(), .children = {button}});
    // With a container set, the button no longer keeps touches to itself: the four presses and
    // four lifts below all reach the layer, which makes 8.
    button->container = scroller;
    const auto clicksAfter = [&](double seconds, Vec2 lift) {
        down({});
        EXPECT_TRUE(scroller->isTouching());
        wait(seconds);
        up(lift);
        return !heard().empty();
    };
    // Stays just inside both limits at once; the next two calls each break one, with 2 seconds of
    // holding and then 7 units of movement.
    EXPECT_TRUE(clicksAfter(1.9, {0, 6}));
    EXPECT_FALSE(clicksAfter(2, {}));
    EXPECT_FALSE(clicksAfter(0.1, {0, 7}));
    scroller->setScrollingForce({0, 5});
    EXPECT_FALSE(clicksAfter(0.1, {})) << "that touch only stopped the list";
    EXPECT_EQ(unconsumed, 8);
}

}  // namespace
}  // namespace qv
