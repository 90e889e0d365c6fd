#pragma once

#include <string>
#include <vector>

#include "bake-art/list-file.hpp"

namespace bake {

struct Palette {
    Parameters colours;  ///< "ink", and every shade of every ramp as "wood.light"
    std::vector<std::string> ramps;
};

Palette readPalette(const fs::path& file);

}  // namespace bake
