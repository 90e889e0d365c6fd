#pragma once

#include <filesystem>

#include "bake-sound/score.hpp"

namespace bake_sound {

/// One seamless stereo lap of the score, at its declared loudness.
Audio renderMusic(const Score& score, const std::filesystem::path& soundFont);

}  // namespace bake_sound
