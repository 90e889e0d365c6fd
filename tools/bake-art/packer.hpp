#pragma once

#include <optional>
#include <vector>

#include "bake-art/bitmap.hpp"

namespace bake {

struct Placement {
    Rect area;  ///< width and height are swapped when rotated
    bool rotated = false;
};

/// A place in the bin for each size, in the order given; nothing if no arrangement was found.
std::optional<std::vector<Placement>> packRectangles(const std::vector<Size>& sizes, Size bin,
                                                     bool mayRotate);

}  // namespace bake
