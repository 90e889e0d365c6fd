#pragma once

#include <vector>

namespace engine {

/// An ease-in starts fast and settles into its target; an ease-out starts slowly and leaves fast.
enum class Ease {
    EASE_IN,
    EASE_OUT,
    FLAT,
    LINEAR,
    SHARP_EASE_IN,
    SHARP_EASE_OUT,
    SHARP_SMOOTH,
    SMOOTH,
    SOFT_EASE_IN,
    SOFT_EASE_OUT,
    SOFT_SMOOTH,
};

/// The share of the way covered at the share `t` of the time; both run from 0 to 1.
float ease(Ease curve, float t);

/// A value over time. Each key's curve leads on to the next key; `FLAT` holds until then.
struct KeyCurve {
    struct Key {
        double time = 0;
        float value = 0;
        Ease curve = Ease::LINEAR;
    };

    std::vector<Key> keys;  ///< In order of time, and never empty.

    double length() const { return keys.back().time; }
    float valueAt(double time) const;
};

}  // namespace engine
