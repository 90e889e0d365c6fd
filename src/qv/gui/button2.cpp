/*
 * Runs a button's press, lift and click, and swaps its images to match. The touch handlers record
 * the pressing finger in `press_`, turn the button down or up and fire the click; the look follows
 * through `present`, after which the overlays are stacked again. Moves and lifts count only for
 * the recorded finger while the button is enabled. `doDownButton` and `doUpButton` hold a
 * reference to the button, since their listeners may dispose it while they run.
 */
#include "qv/gui/button2.hpp"

#include "qv/gui/scroller.hpp"
#include "qv/kit.hpp"
#include "zbt/utils.hpp"

namespace qv {
namespace {

// Compared with a difference of whole seconds: a press at 10.9 lifted at 11.95 gives 11 - 10 = 1,
// still a tap; lifted at 12.0 it gives 2, which is too long.
constexpr double MAX_TAP_SECONDS = 1;
constexpr float MAX_TAP_DISTANCE = 6;

// Null for an empty image or one that is no sprite, so the callers skip their animation steps.
Sprite* asSprite(const Button2::Image& image) {
    return dynamic_cast<Sprite*>(image.get());
}

}  // namespace

std::shared_ptr<Button2> Button2::create(Kit& kit, Params params) {
    auto button = std::make_shared<Button2>(kit);
    // Has to come before the sizing below, which reaches the touch rectangle made here.
    button->initComponent();
    button->playsSound_ = params.autoPlayButtonSound;
    if (params.layer) params.layer->setTouchEnabled(true);
    button->setLayer(params.layer);
    // The touch area follows the image as scaled: a 100 by 40 image at a global scale of 0.5 gives
    // a button of 50 by 20.
    if (params.image) button->setSize(params.image->getSize() * kit.zbt.globalScale());
    button->setButtonImage(std::move(params.image));
    button->setButtonImagePressed(std::move(params.imagePressed));
    button->setButtonImageDisabled(std::move(params.imageDisabled));
    if (!params.enabled) button->disable();
    button->setPos(params.pos);
    button->setOnClick(std::move(params.onClick));
    return button;
}

void Button2::listen(engine::Subscription& slot, const engine::EventType<>& type, engine::Callback listener) {
    slot = listener ? subscribe(type, [listener = std::move(listener)](auto&) { listener(); }) : nullptr;
}

/// An image is a child only while it is part of the present look.
void Button2::present(const Image& image, bool shown) {
    if (!image) return;
    image->setVisible(shown);
    if (shown) {
        addChild(image);
    } else {
        removeChild(*image);
    }
}

void Button2::replace(Image& slot, Image image) {
    if (slot) removeChild(*slot);
    slot = std::move(image);
    present(slot, false);
}

void Button2::setButtonImage(Image image) {
    if (image_) removeChild(*image_);
    image_ = std::move(image);
    if (image_) addChild(image_);
}

// Taking each overlay out and adding it again, in list order, puts it after the images that
// `present` has just added. Without `keepPriority` the overlays are left with no priority of their
// own.
void Button2::restackOverlays(bool keepPriority) {
    for (const Image& overlay : overlays_) {
        const auto priority = overlay->getPriority();
        removeChild(*overlay);
        addChild(overlay);
        overlay->setPriority(keepPriority ? priority : std::nullopt);
    }
}

void Button2::addOverlayChild(const Image& child) {
    addChild(child);
    overlays_.add(child);
}

void Button2::doDownButton() {
    if (selected_) return;
    const auto keepAlive = self();
    selected_ = true;
    setState(STATE_SELECTED);
    dispatchEvent(EVENT_BUTTON_DOWN);
    // Without a pressed image the main one stays up, and only the state and the events tell of the
    // press.
    if (imagePressed_) {
        if (Sprite* main = asSprite(image_); main && main->isBouncing()) {
            main->stopBounce();
            if (Sprite* pressed = asSprite(imagePressed_)) pressed->bounce(bounceForce_);
        } else if (main && isTransformColor_) {
            main->stopAutoTransformColor();
        }
        present(image_, false);
        present(imagePressed_, true);
    }
    present(imageDisabled_, false);
    restackOverlays(true);
}

void Button2::doUpButton() {
    if (!selected_) return;
    const auto keepAlive = self();
    selected_ = false;
    setState(STATE_NORMAL);
    dispatchEvent(EVENT_BUTTON_UP);
    if (Sprite* main = asSprite(image_); main && main->isBouncing()) {
        main->bounce(bounceForce_);
    } else if (main && isTransformColor_) {
        main->autoTransformColor();
    }
    if (Sprite* pressed = asSprite(imagePressed_)) pressed->stopBounce();
    present(image_, true);
    present(imagePressed_, false);
    restackOverlays(true);
}

void Button2::show(bool shown) {
    setVisible(shown);
    present(image_, shown);
    present(imagePressed_, false);
    present(imageDisabled_, false);
    // The press is forgotten without a buttonUp or cancel event, and the later lift of that finger
    // is ignored.
    selected_ = false;
    press_.reset();
    setState(shown ? STATE_NORMAL : STATE_DISABLED);
}

void Button2::enable() {
    show(true);
    if (image_) image_->setColor(engine::WHITE);
    restackOverlays(false);
}

// Unless `permanent`, a pressed image that is up stays up beside the disabled one.
void Button2::disable(bool permanent) {
    present(image_, false);
    present(imageDisabled_, true);
    if (permanent) present(imagePressed_, false);
    setState(STATE_DISABLED);
    restackOverlays(false);
}

void Button2::disableWithColor(Color color) {
    setState(STATE_DISABLED);
    if (image_) image_->setColor(color);
}

void Button2::bounce(int force) {
    bounceForce_ = force;
    if (Sprite* main = asSprite(image_)) main->bounce(force);
}

void Button2::autoTransformColor() {
    isTransformColor_ = true;
    if (Sprite* main = asSprite(image_)) main->autoTransformColor();
}

void Button2::playButtonSound() const {
    if (playsSound_ && kit().buttonSound) kit().buttonSound();
}

void Button2::click() {
    playButtonSound();
    dispatchEvent(EVENT_CLICK);
}

void Button2::touchDownHandler(TouchEvent& event) {
    const auto scroller = container.lock();
    if (!isEnabled() || (scroller && scroller->isScrolling())) return;
    // The same finger coming down again means that its lift went to a scene opened in between.
    if (press_ && press_->finger != event.idx && !toggle_) return;
    event.stop();
    // Recorded before the forced toggle returns, so that it still holds the finger and stops its
    // moves and its lift.
    press_ = {event.idx, event.pos, std::floor(kit().engine.time())};
    if (toggle_ && selected_) {
        if (forceOnToggle_) return;
        doUpButton();
    } else {
        doDownButton();
    }
    if (toggle_) click();
}

void Button2::touchUpHandler(TouchEvent& event) {
    if (!isHeldBy(event.idx)) return;
    event.stop();
    if (toggle_) return;
    if (!hitTestWorld(event.pos)) return touchCancelHandler();
    // Press and lift are read in whole seconds, so a tap may last from just over one second to just under
    // two, depending on where in its second the press fell. Players hold buttons longer than one would think.
    const bool isTap = std::floor(kit().engine.time()) - press_->second <= MAX_TAP_SECONDS &&
                       zbt::calcDistance(press_->pos, event.pos) <= MAX_TAP_DISTANCE;
    // Cleared only after `isTap` has read it, but before the events go out, so their listeners
    // find no finger held.
    press_.reset();
    doUpButton();
    // Outside a scroller neither time nor distance matters: a lift over the button clicks however
    // long it was held.
    if (isTap || container.expired()) click();
}

void Button2::touchMoveHandler(TouchEvent& event) {
    if (!isHeldBy(event.idx)) return;
    event.stop();
    if (hitTestWorld(event.pos)) return;
    touchCancelHandler();
    // A toggle returns early from the cancel above and keeps its look, so its finger has to be let
    // go here.
    press_.reset();
}

void Button2::touchCancelHandler() {
    if (!isEnabled() || toggle_) return;
    press_.reset();
    doUpButton();
    dispatchEvent(EVENT_CANCEL);
}

void Button2::destroy() {
    for (Image* image : {&image_, &imagePressed_, &imageDisabled_}) {
        if (Sprite* sprite = asSprite(*image)) {
            sprite->endBounce();
            sprite->endAutoTransformColor();
        }
        zbt::safeDestroy(*image);
    }
    while (auto overlay = overlays_.pop()) zbt::safeDestroy(*overlay);
}

void Button2::dispose() {
    // Clearing the listeners may drop the last other reference to the button, which has to last
    // until the base class is done.
    const auto keepAlive = self();
    destroy();
    // A listener that holds its own button would keep it alive for ever.
    onClick_ = onButtonDown_ = onButtonUp_ = nullptr;
    Component::dispose();
}

}  // namespace qv
