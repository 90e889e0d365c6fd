/*
 * Turns finger movement into scrolling. A touch claims the scroller, each accepted move becomes a
 * limited force that shifts the content, and lifting the finger leaves that force for updateScroll
 * to coast on, step by step. When the force has died away outside the bounds, updateScroll starts
 * a glide back through scrollTo. The bounds depend on the parent's and the content's sizes, so
 * setParent and updateLayout both measure the content again.
 */
#include "qv/gui/scroller.hpp"

#include "engine/animation.hpp"
#include "qv/kit.hpp"
#include "qv/layout/box-layout.hpp"
#include "zbt/utils.hpp"

namespace qv {
namespace {

constexpr float OUT_OF_BOUNDS_DRAG = 0.35f;
constexpr float OVERSHOOT_EXPONENT = 0.667f;
constexpr double GLIDE_BACK_SECONDS = 0.5;
constexpr float BAR_WIDTH = 5;

float limited(float force, bool enabled, float least, float most) {
    return !enabled || std::abs(force) < least ? 0 : std::clamp(force, -most, most);
}

}  // namespace

std::shared_ptr<Scroller> Scroller::create(Kit& kit, const Params& params) {
    auto scroller = std::make_shared<Scroller>(kit);
    scroller->initComponent();
    scroller->setHScrollEnabled(params.hScrollEnabled);
    scroller->setVScrollEnabled(params.vScrollEnabled);
    scroller->setLayout(params.layout);
    scroller->setParent(params.parent);
    scroller->setChildren(params.children);
    scroller->ajustScrollSize();
    scroller->scope().everyStep([&updated = *scroller] { updated.updateScroll(); });
    return scroller;
}

void Scroller::setScrollingForce(Vec2 force) {
    force_ = {limited(force.x, hScrollEnabled_, minForce_.x, maxForce_.x),
              limited(force.y, vScrollEnabled_, minForce_.y, maxForce_.y)};
}

// The lower corner shows the content's far end, the upper one its start. A parent 300 high with
// content 500 high lets y run from -200 to 0; an adjustment of 20 makes that -220 to 20.
engine::Rect Scroller::scrollBoundaries() const {
    if (!getParent()) return {};
    return {parentSize() - getSize() - fixScaleAdjustment_, fixScaleAdjustment_};
}

engine::Rect Scroller::touchArea() const {
    // The content starts at the parent's top left corner, however far it reaches.
    const Vec2 corner = (getParent() ? parentSize() : getSize()) / -2;
    return {corner, corner + getSize()};
}

void Scroller::setParent(Group* parent) {
    // Changing parents may drop the old parent's hold on the scroller, so this one lasts until the
    // resizing is done.
    const auto keepAlive = self();
    Component::setParent(parent);
    ajustScrollSize();
}

void Scroller::updateLayout() {
    Component::updateLayout();
    ajustScrollSize();
}

void Scroller::ajustScrollSize() {
    if (!autoResizing_) return;
    // Starting from the parent's size keeps small content from turning the scroll range upside
    // down. In a parent of 300 by 200, children that reach 120 and 450 give 300 by 450.
    Vec2 size = parentSize();
    const auto reach = [&](Vec2 extent) { size = {std::max(size.x, extent.x), std::max(size.y, extent.y)}; };
    if (getLayout()) {
        reach(getLayout()->getLayoutSize(getLayoutChildren()));
    } else {
        for (const auto& child : getLayoutChildren()) reach({child->getRight(), child->getBottom()});
    }
    setSize(size);
}

void Scroller::ajustScrollPosition() {
    const Vec2 clipped = clipScrollPosition(getPos());
    setPos({hBounceEnabled_ ? getPos().x : clipped.x, vBounceEnabled_ ? getPos().y : clipped.y});
}

void Scroller::updateScroll() {
    // Cleared even while a finger is down, since touchMoveHandler takes one move per step.
    movedThisFrame_ = false;
    if (isTouching()) return;
    const bool isOutside = isPositionOutOfBounds(getPos());
    if (!isScrolling()) {
        // Without the isAnimating check, each step would start the glide afresh.
        if (isOutside && !isAnimating()) scrollTo(getPos(), GLIDE_BACK_SECONDS);
        return;
    }
    setPos(getPos() + force_);
    // With friction 0.1, a force of 10 becomes 9 inside the bounds and 10 * 0.9 * 0.35 = 3.15
    // outside.
    setScrollingForce(force_ * ((1 - friction_) * (isOutside ? OUT_OF_BOUNDS_DRAG : 1)));
    ajustScrollPosition();
}

void Scroller::scrollTo(Vec2 position, double seconds, engine::Callback callback) {
    stopAnimation();
    scrollAnim_ = engine::Animation(*this)
                      .seekLoc(clipScrollPosition(position), seconds)
                      .play(scope(), std::move(callback));
}

void Scroller::touchDownHandler(TouchEvent& event) {
    if (isTouching()) return;
    force_ = {};
    finger_ = event.idx;
    stopAnimation();
    fadeScrollBars();
}

void Scroller::touchMoveHandler(TouchEvent& event) {
    if (finger_ != event.idx || movedThisFrame_) return;
    wasMoving_ = true;
    movedThisFrame_ = true;
    setScrollingForce(event.move);

    Vec2 step = force_;
    const Vec2 wanted = getPos() + step;
    const Vec2 clipped = clipScrollPosition(wanted);
    const float overshoot = zbt::calcDistance(wanted, clipped);
    // The further the finger pulls past the bounds, the less the content follows: an overshoot of
    // 8 gives about 1/4, so a step of 12 moves 3. Only the position is damped; force_ keeps its
    // full value for the coast.
    const float attenuation = overshoot == 0 ? 1 : 1 / std::pow(overshoot, OVERSHOOT_EXPONENT);
    if (wanted.x != clipped.x) step.x *= hBounceEnabled_ ? attenuation : 0;
    if (wanted.y != clipped.y) step.y *= vBounceEnabled_ ? attenuation : 0;
    setPos(getPos() + step);
}

void Scroller::touchUpHandler(TouchEvent& event) {
    if (finger_ != event.idx) return;
    // force_ stays as the last move set it, and updateScroll coasts from there.
    finger_.reset();
    wasMoving_ = false;
}

void Scroller::fadeScrollBars() {
    if (!scrollBarsEnabled_ || !getLayer() || !(hScrollEnabled_ || vScrollEnabled_)) return;
    const zbt::ZBT& zbt = kit().zbt;
    const Vec2 world = getLayer()->getScreenSize() * zbt.worldUnitsPerPixel();
    if (!bar_) bar_ = Sprite::create(kit(), {.texture = "skins/scroll-bar.png", .layer = getLayer()});
    bar_->setScl({zbt.isGfx_3_2_320() ? 0.5f : zbt.is2xGfx() ? 0.7f : 1, 1});
    bar_->setColor(engine::WHITE);
    bar_->setRot(hScrollEnabled_ ? 90 : 0);
    bar_->setLoc(vScrollEnabled_ ? Vec2{(world.x - BAR_WIDTH) / 2, force_.y}
                                 : Vec2{0, world.y / 2 - 2 * BAR_WIDTH});
    // An earlier fade that kept running would pull the colour back towards transparent.
    barFade_.stop();
    barFade_ = engine::Animation(bar_).wait(1).seekColor(engine::TRANSPARENT, 1.5).play(bar_->scope());
}

void Scroller::setScrollBarsEnabled(bool enabled) {
    scrollBarsEnabled_ = enabled;
    if (bar_) bar_->setVisible(enabled);
}

void Scroller::fixScale(float amount, bool horizontal) {
    if (kit().zbt.worldScale() == 1) return;
    (horizontal ? fixScaleAdjustment_.x : fixScaleAdjustment_.y) = amount;
    setPos(horizontal ? Vec2{amount, 0} : Vec2{0, amount});
}

void Scroller::dispose() {
    // The bar sits on the layer and is not a child of the scroller, so it is destroyed here.
    zbt::safeDestroy(bar_);
    Component::dispose();
}

}  // namespace qv
