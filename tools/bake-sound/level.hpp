#pragma once

#include "bake-sound/signal.hpp"

namespace bake_sound {

double peak(const Signal& signal);
double peak(const Audio& audio);

/// Loudness in LUFS of the stretches that sound, leaving out rests, after ITU-R BS.1770.
double gatedLoudness(const Audio& audio);

/// Loudness in LUFS of the loudest 0.2 s. The ear sums over about that long, so this compares a click with
/// a roar fairly.
double burstLoudness(const Audio& audio);

/// Ducks smoothly around every peak above the ceiling. The audio is taken as a loop, so both sides of a seam
/// get the same gain.
void limit(Audio& audio, double ceiling);

}  // namespace bake_sound
