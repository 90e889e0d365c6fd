#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class EventDispatcher;

struct Event {
    std::string_view type;  ///< The name of its kind: see `EventType`.
    EventDispatcher* target = nullptr;
    bool stopped = false;

    /// Keeps the event from the remaining listeners of this dispatch.
    void stop() { stopped = true; }
};

/// A kind of event: its name, and the class `E` of its events. Listeners and dispatches name a kind by one
/// of these constants, so a listener is only ever handed the class it was written for. Two kinds may share
/// a name, as a scene's touches and a display object's do; each hears only its own class.
template <class E = Event>
struct EventType {
    static_assert(std::is_base_of_v<Event, E>);
    std::string_view name;
};

/// Keeps a listener registered for as long as it is held.
using Subscription = std::shared_ptr<const std::function<void(Event&)>>;

/// Calls listeners by priority, lower first, and equal ones in the order they were added.
class EventDispatcher {
public:
    static constexpr int DEFAULT_PRIORITY = 1000;

    virtual ~EventDispatcher() = default;

    /// For a listener that may go before the dispatcher does.
    template <class E, class Listener>
    [[nodiscard]] Subscription subscribe(const EventType<E>& type, Listener listener,
                                         int priority = DEFAULT_PRIORITY) {
        static_assert(std::is_invocable_v<Listener&, E&>, "a listener takes the event class of its kind");
        return insert(
            type.name, classOf<E>(), [listener](Event& event) mutable { listener(static_cast<E&>(event)); },
            priority);
    }

    /// For a listener that lasts as long as the dispatcher.
    template <class E, class Listener>
    void addEventListener(const EventType<E>& type, Listener listener, int priority = DEFAULT_PRIORITY) {
        owned_.push_back(subscribe(type, std::move(listener), priority));
    }

    template <class E>
    bool hasEventListener(const EventType<E>& type) const {
        return has(type.name, classOf<E>());
    }
    /// For an event that is being passed on, of the kind that its name and its class make.
    template <class E>
    requires std::is_base_of_v<Event, E>
    bool hasEventListener(const E& event) const { return has(event.type, classOf<E>()); }
    void clearEventListeners();

    /// Clears the stop mark first. A listener may remove listeners or destroy the dispatcher.
    template <class E>
    void dispatchEvent(const EventType<E>& type, E& event) {
        event.type = type.name;
        dispatch(event, classOf<E>());
    }
    void dispatchEvent(const EventType<>& type) {
        Event event{.type = type.name};
        dispatch(event, classOf<Event>());
    }
    /// Passes on an event that came named, to the listeners of its name and its class.
    template <class E>
    requires std::is_base_of_v<Event, E>
    void dispatchEvent(E& event) { dispatch(event, classOf<E>()); }

private:
    /// One address for each event class.
    template <class E>
    static const void* classOf() {
        static constexpr char tag = 0;
        return &tag;
    }

    struct Entry {
        std::string_view type;
        const void* eventClass;
        int priority;
        Subscription::weak_type listener;
    };

    Subscription insert(std::string_view type, const void* eventClass, std::function<void(Event&)> listener,
                        int priority);
    bool has(std::string_view type, const void* eventClass) const;
    void dispatch(Event& event, const void* eventClass);

    std::vector<Entry> entries_;
    std::vector<Subscription> owned_;
};

}  // namespace engine
