#pragma once

#include "bake-sound/score.hpp"

namespace bake_sound {

/// Plays a voice's notes as a person would: swung, accented, strummed or rolled, and never twice alike.
std::vector<Stroke> perform(const Voice& voice, const Score& score);

}  // namespace bake_sound
