#pragma once

#include <filesystem>

#include "bake-sound/recipe.hpp"

namespace bake_sound {

/// The effect in mono at its declared loudness, starting on its attack and ending in silence.
Audio renderEffect(const Recipe& recipe, const std::filesystem::path& soundFont);

}  // namespace bake_sound
