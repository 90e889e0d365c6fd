#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/geometry.hpp"

namespace zbt {

/// Follows a finger from its touch-down and tells whether it has swiped. Converts no coordinates.
class ZBTGesture {
public:
    static constexpr std::size_t SWIPE_GESTURE_MAX_TOUCHES = 1;

    struct Gesture {
        int fingerId = 0;
        engine::Vec2 startPoint;
        std::vector<engine::Vec2> swipePoints;
        bool swipeLeft = false;  ///< The directions only ever turn on.
        bool swipeUp = false;
        std::optional<engine::Vec2> endPoint;  ///< Of the last test that succeeded.
    };

    void startSwipeGestureTracker(int fingerId, engine::Vec2 point);
    void trackSwipeGesturePoint(int fingerId, engine::Vec2 point);
    /// Both are false for a finger that is not tracked.
    bool isVerticalSwipeGesture(int fingerId, engine::Vec2 point);
    bool isHorizontalSwipeGesture(int fingerId, engine::Vec2 point);
    Gesture* getSwipeGesture(int fingerId);
    void cancelSwipeGesture(int fingerId) { gestures_.erase(fingerId); }
    void reset() { gestures_.clear(); }

private:
    std::map<int, Gesture> gestures_;
};

}  // namespace zbt
