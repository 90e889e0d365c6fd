/*
 * Evaluates easing curves and keyed values. `KeyCurve::valueAt` finds the two keys around a time,
 * turns the time into a share of the gap and lets `ease` bend that share with the earlier key's
 * curve before interpolating.
 */
#include "engine/ease.hpp"

#include <algorithm>

#include "engine/geometry.hpp"

namespace engine {
namespace {

constexpr int SOFT = 2;
constexpr int PLAIN = 3;
constexpr int SHARP = 4;

float accelerate(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i) result *= t;
    return result;
}

float settle(float t, int power) {
    return 1 - accelerate(1 - t, power);
}

float smooth(float t, int power) {
    // Two half-size curves meet at 0.5. With power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? accelerate(2 * t, power) / 2 : 0.5f + settle(2 * t - 1, power) / 2;
}

}  // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::FLAT: return t < 1 ? 0 : 1;
        case Ease::LINEAR: return t;
        case Ease::SOFT_EASE_IN: return settle(t, SOFT);
        case Ease::EASE_IN: return settle(t, PLAIN);
        case Ease::SHARP_EASE_IN: return settle(t, SHARP);
        case Ease::SOFT_EASE_OUT: return accelerate(t, SOFT);
        case Ease::EASE_OUT: return accelerate(t, PLAIN);
        case Ease::SHARP_EASE_OUT: return accelerate(t, SHARP);
        case Ease::SOFT_SMOOTH: return smooth(t, SOFT);
        case Ease::SMOOTH: return smooth(t, PLAIN);
        case Ease::SHARP_SMOOTH: return smooth(t, SHARP);
    }
    return t;
}

float KeyCurve::valueAt(double time) const {
    // Key times are sums of fractions; a key due at this very step must not be missed by rounding.
    constexpr double SLACK = 1e-6;
    // Finds the first key later than `time`, so among keys of equal time the last one wins and the
    // division below has a positive divisor.
    const auto next = std::ranges::upper_bound(keys, time + SLACK, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& key = *(next - 1);
    // Within the slack this can be slightly negative; `ease` clamps it to 0.
    const auto t = static_cast<float>((time - key.time) / (next->time - key.time));
    return lerp(key.value, next->value, ease(key.curve, t));
}

}  // namespace engine
