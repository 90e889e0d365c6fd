#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/event.hpp"
#include "engine/geometry.hpp"

namespace engine {

struct TouchEvent : Event {
    int idx = 0;       ///< The finger.
    int tapCount = 1;  ///< Quick taps at one place, this one included.
    Vec2 pos;          ///< Screen pixels from the top left.
    Vec2 move;         ///< Since the finger's last event.
};

struct KeyEvent : Event {
    int key = 0;
};

inline constexpr EventType<TouchEvent> EVENT_TOUCH_DOWN{"touchDown"};
inline constexpr EventType<TouchEvent> EVENT_TOUCH_UP{"touchUp"};
inline constexpr EventType<TouchEvent> EVENT_TOUCH_MOVE{"touchMove"};
inline constexpr EventType<TouchEvent> EVENT_TOUCH_CANCEL{"touchCancel"};
inline constexpr EventType<KeyEvent> EVENT_KEY_DOWN{"keyDown"};
inline constexpr EventType<KeyEvent> EVENT_KEY_UP{"keyUp"};
inline constexpr std::array TOUCH_EVENTS{EVENT_TOUCH_DOWN, EVENT_TOUCH_UP, EVENT_TOUCH_MOVE,
                                         EVENT_TOUCH_CANCEL};

/// Turns the host's raw input into `TouchEvent`s and `KeyEvent`s. Moves and lifts of a finger that is
/// not down are dropped.
class InputManager : public EventDispatcher {
public:
    /// `now` is the simulated time in seconds.
    explicit InputManager(const double& now) : now_(now) {}

    float tapRadius = 40;  ///< Screen pixels within which a quick second tap counts on.

    void touchDown(int finger, Vec2 pos);
    void touchMove(int finger, Vec2 pos) { send(EVENT_TOUCH_MOVE, finger, pos); }
    void touchUp(int finger, Vec2 pos) { send(EVENT_TOUCH_UP, finger, pos); }
    /// A touch that the system took away was no tap: the next one starts a new run of taps.
    void touchCancel(int finger, Vec2 pos);
    void cancelAllTouches();
    bool isDown(int finger) const { return held_.contains(finger); }
    void key(int code, bool down);

private:
    struct Touch {
        Vec2 pos;
        int tapCount = 1;
        double time = 0;
    };

    void send(const EventType<TouchEvent>& type, int finger, Vec2 pos);

    const double& now_;
    std::map<int, Touch> held_;
    std::optional<Touch> lastDown_;
};

}  // namespace engine
