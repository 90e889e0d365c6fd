/*
 * Keeps a record of each finger that is down and passes every touch event through send, which
 * drops those of fingers without one.
 */
#include "engine/input.hpp"

namespace engine {

void InputManager::touchDown(int finger, Vec2 pos) {
    constexpr double TAP_INTERVAL = 0.3 + 1e-6;

    touchCancel(finger, pos);  // in case the host lost this finger's lift
    const bool tapsOn = lastDown_ && now_ - lastDown_->time <= TAP_INTERVAL &&
                        std::hypot(pos.x - lastDown_->pos.x, pos.y - lastDown_->pos.y) <= tapRadius;
    lastDown_ = Touch{pos, tapsOn ? lastDown_->tapCount + 1 : 1, now_};
    held_[finger] = *lastDown_;
    send(EVENT_TOUCH_DOWN, finger, pos);
}

void InputManager::touchCancel(int finger, Vec2 pos) {
    // Has to look before send erases the record. A cancel for a finger that is not down leaves the
    // run of taps alone, so touchDown can call this first each time.
    if (held_.contains(finger)) lastDown_.reset();
    send(EVENT_TOUCH_CANCEL, finger, pos);
}

void InputManager::cancelAllTouches() {
    while (!held_.empty()) touchCancel(held_.begin()->first, held_.begin()->second.pos);
}

void InputManager::key(int code, bool down) {
    KeyEvent event{{}, code};
    dispatchEvent(down ? EVENT_KEY_DOWN : EVENT_KEY_UP, event);
}

void InputManager::send(const EventType<TouchEvent>& type, int finger, Vec2 pos) {
    const auto found = held_.find(finger);
    if (found == held_.end()) return;
    Touch& touch = found->second;
    TouchEvent event{{}, finger, touch.tapCount, pos, pos - touch.pos};
    touch.pos = pos;
    // Erased before dispatch, so listeners already find the finger up; touch dangles from here.
    if (type.name == EVENT_TOUCH_UP.name || type.name == EVENT_TOUCH_CANCEL.name) held_.erase(found);
    dispatchEvent(type, event);
}

}  // namespace engine
