#pragma once

#include "bake-sound/signal.hpp"

namespace bake_sound {

/// The stereo reverberation alone, about as loud as its input and longer by the time it takes to fall 60 dB.
Audio reverberate(Signal input, double decaySeconds);

}  // namespace bake_sound
