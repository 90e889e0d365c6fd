/*
 * Turns the engine's touch events into world-space ones and passes each along a chain of display
 * objects, then to the layer unless the chain ended with a stop. A touch-down finds the prop under
 * the finger and records it with its touch-enabled parents by finger index; moves and lifts look
 * that record up. A lift goes through the move path before its record is erased, and a stop is
 * reported back to the engine's event.
 */
#include "qv/display/touch-processor.hpp"

#include "qv/display/group.hpp"
#include "qv/display/layer.hpp"

namespace qv {

void TouchProcessor::setEventSource(engine::EventDispatcher* source) {
    subscriptions_.clear();
    if (!source) return;
    const auto listen = [&](const engine::EventType<engine::TouchEvent>& type,
                            void (TouchProcessor::*handler)(engine::TouchEvent&)) {
        subscriptions_.push_back(source->subscribe(type, [this, handler](auto& e) {
            // A click may close the scene, and with it the layer and this processor.
            const auto layer = touchLayer_.self();
            const auto processor = touchLayer_.touchProcessor_;
            if (enabled_) (this->*handler)(e);
        }));
    };
    listen(engine::EVENT_TOUCH_DOWN, &TouchProcessor::touchDownHandler);
    listen(engine::EVENT_TOUCH_UP, &TouchProcessor::touchUpHandler);
    listen(engine::EVENT_TOUCH_MOVE, &TouchProcessor::touchMoveHandler);
    listen(engine::EVENT_TOUCH_CANCEL, &TouchProcessor::touchCancelHandler);
}

void TouchProcessor::dispose() {
    setEventSource(nullptr);
    touchPoints_.clear();
}

// The walk ends at the first object with touch disabled, so the parents above it are left out too.
// A prop that is not a display object gives an empty chain.
TouchProcessor::Chain TouchProcessor::chainFrom(const std::shared_ptr<engine::Prop>& prop) {
    Chain chain;
    auto* object = dynamic_cast<DisplayObject*>(prop.get());
    for (; object && object->isTouchEnabled(); object = object->getParent()) chain.push_back(object->self());
    return chain;
}

// A finger without a record counts as having been where it is now, so its move is zero. One
// recorded at (10, 10) and now at (13, 14) in the world gets a move of (3, 4).
TouchPoint TouchProcessor::advanced(const engine::TouchEvent& e) const {
    const Vec2 pos = touchLayer_.screenToWorld(e.pos);
    const auto known = touchPoints_.find(e.idx);
    const TouchPoint last = known == touchPoints_.end() ? TouchPoint{.pos = pos} : known->second.point;
    return {e.idx, e.tapCount, pos, last.pos, pos - last.pos, e.pos, last.touchingProp};
}

void TouchProcessor::touchDownHandler(engine::TouchEvent& e) {
    ++touchLayer_.touchCount_;
    TouchEvent event{{.type = e.type}, advanced(e)};
    event.touchingProp = touchLayer_.propForPoint(event.pos);
    const Chain chain = chainFrom(event.touchingProp);
    // Stored before the points are gathered, so that the new finger is among them.
    touchPoints_[e.idx] = {event, chain};
    for (const auto& [idx, touch] : touchPoints_) event.points.push_back(touch.point);
    deliver(e, std::move(event), chain);
}

void TouchProcessor::touchMoveHandler(engine::TouchEvent& e) {
    const TouchEvent event{{.type = e.type}, advanced(e)};
    Chain chain;
    if (const auto known = touchPoints_.find(e.idx); known != touchPoints_.end()) {
        known->second.point = event;
        // A copy, so the objects met along the way are not added to the finger's record.
        chain = known->second.chain;
    }
    if (const auto under = touchLayer_.propForPoint(event.pos); under != event.touchingProp) {
        // Each object hears a touch once: asked again, a button that has just clicked would let it through.
        for (const auto& object : chainFrom(under)) {
            if (std::ranges::find(chain, object) == chain.end()) chain.push_back(object);
        }
    }
    deliver(e, event, chain);
}

void TouchProcessor::touchUpHandler(engine::TouchEvent& e) {
    // The event keeps its own type, so the chain hears of a lift or a cancel, not of a move.
    touchMoveHandler(e);
    touchLayer_.touchCount_ = std::max(touchLayer_.touchCount_ - 1, 0);
    if (touchLayer_.touchCount_ == 0) touchLayer_.onTouchReleased();
    touchPoints_.erase(e.idx);
}

void TouchProcessor::deliver(engine::TouchEvent& e, TouchEvent event, const Chain& chain) {
    // Each dispatch clears the stop mark, so the last listening object decides: a button in a scroller
    // passes its touch on, a button straight in the layer keeps it.
    for (const auto& object : chain) {
        if (object->hasEventListener(event)) object->dispatchEvent(event);
    }
    if (!event.stopped) touchLayer_.dispatchEvent(event);
    if (event.stopped) e.stop();
}

}  // namespace qv
