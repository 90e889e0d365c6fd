#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace bake_sound {

/// FNV-1a, which unlike std::hash is the same everywhere.
inline std::uint64_t hashText(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

/// Seeded by a name, so that editing one sound never changes another.
class Random {
public:
    explicit Random(std::string_view name) : engine_(hashText(name)) {}

    /// From 0 up to 1.
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    /// From -1 up to 1.
    double bipolar() { return 2 * unit() - 1; }
    /// From -1 up to 1, mostly near 0.
    double centred() {
        const double first = unit();
        return first - unit();
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace bake_sound
