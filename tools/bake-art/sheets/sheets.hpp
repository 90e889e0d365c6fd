#pragma once

#include <span>
#include <string_view>

#include "bake-art/bitmap.hpp"

namespace bake::sheets {

class Tile;

struct Sheet {
    std::string_view name;
    int edge;  ///< of a tile, in "@2x" pixels
    int frames;
    int columns;
    bool loops;
    void (*drawFrame)(Tile& tile, double t);
};

std::span<const Sheet> allSheets();

/// The sheet's master, with its frames in reading order.
Bitmap drawSheet(const Sheet& sheet);

}  // namespace bake::sheets
