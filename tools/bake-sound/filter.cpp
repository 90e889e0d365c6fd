/*
 * Tunes the state-variable filter and runs whole signals through a fresh one, in place.
 */
#include "bake-sound/filter.hpp"

#include <algorithm>

namespace bake_sound {

void Filter::tune(double hertz, double q) {
    // The cap keeps the angle below a quarter turn, where the tangent would grow without bound.
    slope_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    damping_ = 1 / q;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

void lowPass(Signal& signal, double hertz) {
    Filter filter(hertz);
    for (double& sample : signal) sample = filter.step(sample).low;
}

void highPass(Signal& signal, double hertz) {
    Filter filter(hertz);
    for (double& sample : signal) sample = filter.step(sample).high;
}

}  // namespace bake_sound
