/*
 * Judges a swipe by where the finger stands against its touch-down, not by the path or the time
 * between. A touch must first be started; the tests then measure from that start, and one that
 * passes stores its end point and direction in the finger's record, which lasts until it is
 * cancelled or reset.
 */
#include "zbt/zbt-gesture.hpp"

namespace zbt {
namespace {

constexpr float MIN_VERTICAL = 50;
constexpr float MIN_HORIZONTAL = 60;
constexpr float MAX_DRIFT = 30;

}  // namespace

void ZBTGesture::startSwipeGestureTracker(int fingerId, engine::Vec2 point) {
    // With the limit at 1, a second finger, or a repeated start of the tracked one, is ignored
    // while a record is held.
    if (gestures_.size() < SWIPE_GESTURE_MAX_TOUCHES) gestures_[fingerId] = {fingerId, point};
}

void ZBTGesture::trackSwipeGesturePoint(int fingerId, engine::Vec2 point) {
    if (Gesture* gesture = getSwipeGesture(fingerId)) gesture->swipePoints.push_back(point);
}

bool ZBTGesture::isVerticalSwipeGesture(int fingerId, engine::Vec2 point) {
    Gesture* gesture = getSwipeGesture(fingerId);
    if (!gesture) return false;
    const engine::Vec2 way = point - gesture->startPoint;
    // Both limits are inclusive: a way of (30, -50) still passes.
    if (std::abs(way.y) < MIN_VERTICAL || std::abs(way.x) > MAX_DRIFT) return false;
    gesture->endPoint = point;
    gesture->swipeUp |= way.y < 0;
    return true;
}

bool ZBTGesture::isHorizontalSwipeGesture(int fingerId, engine::Vec2 point) {
    Gesture* gesture = getSwipeGesture(fingerId);
    if (!gesture) return false;
    const engine::Vec2 way = point - gesture->startPoint;
    if (std::abs(way.x) < MIN_HORIZONTAL || std::abs(way.y) > MAX_DRIFT) return false;
    gesture->endPoint = point;
    gesture->swipeLeft |= way.x < 0;
    return true;
}

ZBTGesture::Gesture* ZBTGesture::getSwipeGesture(int fingerId) {
    const auto found = gestures_.find(fingerId);
    return found == gestures_.end() ? nullptr : &found->second;
}

}  // namespace zbt
