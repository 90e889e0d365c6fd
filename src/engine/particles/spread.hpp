#pragma once

#include "engine/geometry.hpp"
#include "engine/random.hpp"

namespace engine {

/// A number drawn anew each time from `low` to `high`. Given one bound, it is always that.
template <class T>
struct Spread {
    T low{};
    T high = low;

    T draw(Random& random) const {
        if constexpr (std::is_integral_v<T>) {
            return random.range(low, high);
        } else {
            return random.real(low, high);
        }
    }
};

/// Pointing anywhere.
inline Vec2 randomVector(Random& random, Spread<float> length) {
    const float angle = radians(random.real(0, 360));
    return Vec2{std::cos(angle), std::sin(angle)} * length.draw(random);
}

}  // namespace engine
