#pragma once

#include "bake-sound/random.hpp"
#include "bake-sound/recipe.hpp"

namespace bake_sound {

/// The paths of the first three formants through vowels such as "u>a>o".
std::array<Curve, 3> parseVowels(const std::string& text, const Place& place);

/// A creature's voice: buzzing folds and breath, through the resonances of a moving mouth.
Signal synthesise(const Throat& throat, const Signal& bend, Random& random);

}  // namespace bake_sound
