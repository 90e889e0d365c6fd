#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class EventDispatcher;

struct Event {
    std::string_view type;  ///< One of the `EVENT_` constants; each type has one event class.
    EventDispatcher* target = nullptr;
    bool stopped = false;

    /// Keeps the event from the remaining listeners of this dispatch.
    void stop() { stopped = true; }
};

/// Keeps a listener registered for as long as it is held.
using Subscription = std::shared_ptr<const std::function<void(Event&)>>;

/// Calls listeners by priority, lower first, and equal ones in the order they were added.
class EventDispatcher {
public:
    static constexpr int DEFAULT_PRIORITY = 1000;

    virtual ~EventDispatcher() = default;

    /// For a listener that may go before the dispatcher does. `E` is the type's event class.
    template <class E = Event, class Listener>
    [[nodiscard]] Subscription subscribe(std::string_view type, Listener listener,
                                         int priority = DEFAULT_PRIORITY) {
        return insert(
            type, [listener](Event& event) mutable { listener(static_cast<E&>(event)); }, priority);
    }

    /// For a listener that lasts as long as the dispatcher.
    template <class E = Event, class Listener>
    void addEventListener(std::string_view type, Listener listener, int priority = DEFAULT_PRIORITY) {
        owned_.push_back(subscribe<E>(type, std::move(listener), priority));
    }

    bool hasEventListener(std::string_view type) const;
    void clearEventListeners();

    /// Clears the stop mark first. A listener may remove listeners or destroy the dispatcher.
    void dispatchEvent(Event& event);
    void dispatchEvent(std::string_view type);

private:
    struct Entry {
        std::string_view type;
        int priority;
        Subscription::weak_type listener;
    };

    Subscription insert(std::string_view type, std::function<void(Event&)> listener, int priority);

    std::vector<Entry> entries_;
    std::vector<Subscription> owned_;
};

}  // namespace engine
