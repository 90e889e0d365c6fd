/*
 * Holds the settings and the state of a scrollable area. Three conditions decide what moves the
 * content: a finger that is down, a force that is not zero, and an active glide, read through
 * isTouching, isScrolling and isAnimating. They can overlap, and a held finger keeps the per-step
 * update from moving anything. Every force passes through setScrollingForce, where the enabled
 * axes and the limits apply, except when a touch resets it to zero.
 */
#pragma once

#include "qv/display/sprite.hpp"
#include "qv/gui/component.hpp"

namespace qv {

/// Content that follows a finger, coasts, and glides back into its bounds. The scroll position is the
/// scroller's own position. A force is the distance moved in one frame.
class Scroller : public Component {
public:
    struct Params {
        Group* parent = nullptr;
        // Without a layout, the content's size comes from its children's right and bottom edges.
        std::shared_ptr<const BaseLayout> layout;
        bool hScrollEnabled = true;
        bool vScrollEnabled = true;
        Children children;
    };

    using Component::Component;

    static std::shared_ptr<Scroller> create(Kit& kit, const Params& params);

    float getFriction() const { return friction_; }
    // The share of the force lost in each step: 0.1 keeps 90 percent, and 1 ends a coast after one
    // step.
    void setFriction(float friction) { friction_ = friction; }
    bool isHScrollEnabled() const { return hScrollEnabled_; }
    // Takes hold when a force is next set, so a coast under way still moves one step along a
    // disabled axis.
    void setHScrollEnabled(bool enabled) { hScrollEnabled_ = enabled; }
    bool isVScrollEnabled() const { return vScrollEnabled_; }
    void setVScrollEnabled(bool enabled) { vScrollEnabled_ = enabled; }
    bool isHBouncelEnabled() const { return hBounceEnabled_; }
    void setHBounceEnabled(bool enabled) { hBounceEnabled_ = enabled; }
    bool isVBounceEnabled() const { return vBounceEnabled_; }
    void setVBounceEnabled(bool enabled) { vBounceEnabled_ = enabled; }
    bool isAutoResizing() const { return autoResizing_; }
    // When this is off, the caller sets the size. It should not be smaller than the parent's, or
    // the lower bound passes the upper.
    void setAutoResizing(bool enabled) { autoResizing_ = enabled; }

    Vec2 getScrollingForce() const { return force_; }
    void setScrollingForce(Vec2 force);
    Vec2 getMaxScrollingForce() const { return maxForce_; }
    // Neither part may be negative, because std::clamp needs its low bound to be no greater than
    // its high one.
    void setMaxScrollingForce(Vec2 force) { maxForce_ = force; }
    Vec2 getMinScrollingForce() const { return minForce_; }
    void setMinScrollingForce(Vec2 force) { minForce_ = force; }

    bool isScrolling() const { return force_ != Vec2{}; }
    bool isTouching() const { return finger_.has_value(); }
    bool isAnimating() const { return scrollAnim_.isActive(); }
    // True from the finger's first accepted move until it lifts; the coast that follows does not
    // count.
    bool wasScrolling() const { return wasMoving_; }

    /// A straight, even move to the nearest position within bounds.
    void scrollTo(Vec2 position, double seconds, engine::Callback callback = {});
    void stopAnimation() { scrollAnim_.stop(); }

    engine::Rect scrollBoundaries() const;
    bool isPositionOutOfBounds(Vec2 position) const { return !scrollBoundaries().contains(position); }
    Vec2 clipScrollPosition(Vec2 position) const { return scrollBoundaries().clamp(position); }

    void setParent(Group* parent) override;
    /// Shows the scroll bar and lets it fade.
    void fadeScrollBars();
    void setScrollBarsEnabled(bool enabled);
    /// Unless the world scale is 1: widens one axis's range at both ends and rests at its new maximum.
    void fixScale(float amount, bool horizontal = false);

    void dispose() override;

private:
    void updateLayout() override;
    engine::Rect touchArea() const override;
    void touchDownHandler(TouchEvent& event) override;
    void touchMoveHandler(TouchEvent& event) override;
    void touchUpHandler(TouchEvent& event) override;
    // A cancelled touch must free finger_ as well, or touchDownHandler would turn away every later
    // touch.
    void touchCancelHandler(TouchEvent& event) override { touchUpHandler(event); }

    Vec2 parentSize() const { return getParent() ? getParent()->getSize() : Vec2{}; }
    void ajustScrollSize();
    void ajustScrollPosition();
    void updateScroll();

    float friction_ = 0.1f;
    bool hScrollEnabled_ = true;
    bool vScrollEnabled_ = true;
    bool hBounceEnabled_ = true;
    bool vBounceEnabled_ = true;
    bool autoResizing_ = true;
    bool scrollBarsEnabled_ = true;
    Vec2 force_;
    Vec2 maxForce_{100, 100};
    Vec2 minForce_{0.1f, 0.1f};
    Vec2 fixScaleAdjustment_;
    // The finger that owns the scroll; others are ignored until it lifts or is cancelled.
    std::optional<int> finger_;
    bool movedThisFrame_ = false;
    bool wasMoving_ = false;
    std::shared_ptr<Sprite> bar_;
    engine::ActionHandle scrollAnim_;
    engine::ActionHandle barFade_;
};

}  // namespace qv
