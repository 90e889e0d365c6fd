#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/input.hpp"
#include "qv/display/display-object.hpp"

namespace qv {

/// A finger from its touch-down to its lift.
struct TouchPoint {
    int idx = 0;
    int tapCount = 1;
    Vec2 pos;  ///< In the layer's world, as are `oldPos` and `move`.
    Vec2 oldPos;
    Vec2 move;
    Vec2 screenPos;
    std::shared_ptr<engine::Prop> touchingProp;  ///< What lay under the finger at its touch-down.
};

/// What display objects and layers get for the four touch event types.
struct TouchEvent : engine::Event, TouchPoint {
    std::vector<TouchPoint> points;  ///< At a touch-down: every finger on the layer.
};

// A display object's touches, under the names of the scene's, which carry the engine's touch events.
inline constexpr engine::EventType<TouchEvent> EVENT_TOUCH_DOWN{engine::EVENT_TOUCH_DOWN.name};
inline constexpr engine::EventType<TouchEvent> EVENT_TOUCH_UP{engine::EVENT_TOUCH_UP.name};
inline constexpr engine::EventType<TouchEvent> EVENT_TOUCH_MOVE{engine::EVENT_TOUCH_MOVE.name};
inline constexpr engine::EventType<TouchEvent> EVENT_TOUCH_CANCEL{engine::EVENT_TOUCH_CANCEL.name};
inline constexpr std::array TOUCH_EVENTS{EVENT_TOUCH_DOWN, EVENT_TOUCH_UP, EVENT_TOUCH_MOVE,
                                         EVENT_TOUCH_CANCEL};

/// Hands its scene's touches to the prop under the finger, that prop's parents, and then the layer.
class TouchProcessor {
public:
    explicit TouchProcessor(Layer& layer) : touchLayer_(layer) {}
    TouchProcessor(const TouchProcessor&) = delete;
    TouchProcessor& operator=(const TouchProcessor&) = delete;

    void setEventSource(engine::EventDispatcher* source);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void dispose();

    void touchDownHandler(engine::TouchEvent& e);
    void touchMoveHandler(engine::TouchEvent& e);
    void touchUpHandler(engine::TouchEvent& e);
    void touchCancelHandler(engine::TouchEvent& e) { touchUpHandler(e); }

private:
    using Chain = std::vector<std::shared_ptr<DisplayObject>>;

    struct Touch {
        TouchPoint point;
        /// The touched prop and its parents as they were: a pressed button swaps out the very image
        /// that was touched, and must still hear of the finger sliding off.
        Chain chain;
    };

    static Chain chainFrom(const std::shared_ptr<engine::Prop>& prop);
    TouchPoint advanced(const engine::TouchEvent& e) const;
    void deliver(engine::TouchEvent& e, TouchEvent event, const Chain& chain);

    Layer& touchLayer_;
    std::map<int, Touch> touchPoints_;
    std::vector<engine::Subscription> subscriptions_;
    bool enabled_ = true;
};

}  // namespace qv
