#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/random.hpp"

namespace zbt {

/// From the last position down, each is swapped with one drawn from those up to itself.
template <class Sequence>
Sequence& shuffleArray(Sequence& items, engine::Random& random) {
    for (auto i = static_cast<int>(items.size()); i >= 2; --i) {
        std::iter_swap(items.begin() + (i - 1), items.begin() + (random.range(1, i) - 1));
    }
    return items;
}

/// An ordered list whose positions count from 1.
template <class T>
class ZBTList {
public:
    ZBTList() = default;
    ZBTList(std::initializer_list<T> items) : l_(items) {}

    void add(T item) { l_.push_back(std::move(item)); }
    void push(T item) { add(std::move(item)); }
    std::optional<T> pop() { return take(length()); }
    std::optional<T> popFirst() { return take(1); }

    /// Null where there is no such item; valid until the list changes.
    T* objectAtIndex(int i) { return holds(i) ? &*(l_.begin() + (i - 1)) : nullptr; }
    const T* objectAtIndex(int i) const { return holds(i) ? &*(l_.begin() + (i - 1)) : nullptr; }
    T* getLast() { return objectAtIndex(length()); }
    const T* getLast() const { return objectAtIndex(length()); }

    /// 0 for an item that is not in the list.
    int indexOf(const T& item) const {
        const auto found = std::ranges::find(l_, item);
        return found == l_.end() ? 0 : static_cast<int>(found - l_.begin()) + 1;
    }

    void remove(const T& item) { take(indexOf(item)); }
    void removeObjectAtIndex(int i) { take(i); }
    void clear() { l_.clear(); }
    int length() const { return static_cast<int>(l_.size()); }
    bool empty() const { return l_.empty(); }
    void shuffle(engine::Random& random) { shuffleArray(l_, random); }

    template <class Sequence>
    void loadFromTable(const Sequence& items) {
        l_.insert(l_.end(), items.begin(), items.end());
    }

    /// Calls `visit(position, item)`, reading each position as the list then holds it, so `visit` may
    /// change the list. A range-for is for walks that do not.
    template <class Visit>
    void iterate(Visit visit) {
        for (int i = 1; holds(i); ++i) visit(i, T(*objectAtIndex(i)));
    }

    auto begin() { return l_.begin(); }
    auto end() { return l_.end(); }
    auto begin() const { return l_.begin(); }
    auto end() const { return l_.end(); }

private:
    bool holds(int i) const { return i >= 1 && i <= length(); }

    std::optional<T> take(int i) {
        if (!holds(i)) return std::nullopt;
        std::optional<T> item(std::move(*objectAtIndex(i)));
        l_.erase(l_.begin() + (i - 1));
        return item;
    }

    std::vector<T> l_;
};

}  // namespace zbt
