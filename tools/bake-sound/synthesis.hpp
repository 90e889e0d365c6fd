#pragma once

#include "bake-sound/random.hpp"
#include "bake-sound/recipe.hpp"

namespace bake_sound {

/// How far through a signal of that length a frame is, from 0 to 1.
inline double progress(std::size_t frame, std::size_t frames) {
    return static_cast<double>(frame) / static_cast<double>(frames);
}

/// The wobble's swing at every frame, between minus and plus its depth.
Signal swing(const Wobble& wobble, std::size_t frames);

// Each source renders one frame for each of `bend`, which multiplies its pitch. The level is arbitrary.
Signal synthesise(const Tone& tone, const Signal& bend, Random& random);
Signal synthesise(const Noise& noise, const Signal& bend, Random& random);
Signal synthesise(const Grains& grains, const Signal& bend, Random& random);

}  // namespace bake_sound
