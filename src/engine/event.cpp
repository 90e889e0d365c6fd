#include "engine/event.hpp"

#include <algorithm>

namespace engine {

Subscription EventDispatcher::insert(std::string_view type, std::function<void(Event&)> listener,
                                     int priority) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.listener.expired(); });
    Subscription subscription = std::make_shared<std::function<void(Event&)>>(std::move(listener));
    const auto place = std::ranges::upper_bound(entries_, priority, {}, &Entry::priority);
    entries_.insert(place, {type, priority, subscription});
    return subscription;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.type == type && !entry.listener.expired(); });
}

void EventDispatcher::clearEventListeners() {
    entries_.clear();
    owned_.clear();
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.stopped = false;
    event.target = this;
    if (!hasEventListener(event.type)) return;
    for (const Entry& entry : std::vector(entries_)) {
        if (entry.type != event.type) continue;
        if (const auto listener = entry.listener.lock()) (*listener)(event);
        if (event.stopped) return;
    }
}

void EventDispatcher::dispatchEvent(std::string_view type) {
    Event event{.type = type};
    dispatchEvent(event);
}

}  // namespace engine
