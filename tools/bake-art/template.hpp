#pragma once

#include <string>
#include <vector>

#include "bake-art/palette.hpp"

namespace bake {

/// A source with its parameters filled in, its includes in place and its comments gone.
struct Expansion {
    std::string text;
    std::vector<std::string> origins;  ///< for each line of `text`, the "file:line" it came from
};

Expansion expandTemplate(const fs::path& file, const Parameters& parameters, const Palette& palette,
                         const std::string& wantedAt);

}  // namespace bake
