#pragma once

#include <array>

namespace bake {

/// Everything is drawn once, as a "master" in the pixels of the largest pack, and averaged down from there.
constexpr int masterScale = 4;

struct Pack {
    const char* suffix;
    int scale;
};

constexpr std::array<Pack, 3> packs{{{"@4x", 4}, {"@2x", 2}, {"@1x", 1}}};

}  // namespace bake
