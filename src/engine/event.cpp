/*
 * Keeps listeners sorted by priority and calls those whose name and event class both match.
 * Entries hold weak references, so dropping a subscription silences its listener, and the dead
 * entry is swept out at the next `insert`.
 */
#include "engine/event.hpp"

#include <algorithm>

namespace engine {

Subscription EventDispatcher::insert(std::string_view type, const void* eventClass,
                                     std::function<void(Event&)> listener, int priority) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.listener.expired(); });
    Subscription subscription = std::make_shared<std::function<void(Event&)>>(std::move(listener));
    // The upper bound lies after entries of equal priority, which keeps them in the order they
    // were added.
    const auto place = std::ranges::upper_bound(entries_, priority, {}, &Entry::priority);
    entries_.insert(place, {type, eventClass, priority, subscription});
    return subscription;
}

bool EventDispatcher::has(std::string_view type, const void* eventClass) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.type == type && entry.eventClass == eventClass && !entry.listener.expired();
    });
}

void EventDispatcher::clearEventListeners() {
    entries_.clear();
    owned_.clear();
}

void EventDispatcher::dispatch(Event& event, const void* eventClass) {
    event.stopped = false;
    event.target = this;
    if (!has(event.type, eventClass)) return;
    // Iterates over a copy, because a listener may change `entries_` or destroy this object;
    // nothing after the call touches a member.
    for (const Entry& entry : std::vector(entries_)) {
        if (entry.type != event.type || entry.eventClass != eventClass) continue;
        if (const auto listener = entry.listener.lock()) (*listener)(event);
        if (event.stopped) return;
    }
}

}  // namespace engine
