#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seeded generator with its own range mapping, since the standard distributions differ between
/// libraries and a seed must give the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : bits_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int range(int low, int high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(bits_() % span));
    }

    float real(float low, float high) {
        const float unit = static_cast<float>(bits_() >> 40) / static_cast<float>(1 << 24);
        return low + (high - low) * unit;
    }

    /// A whole number from 1 to 100.
    int percent() { return range(1, 100); }

private:
    std::mt19937_64 bits_;
};

}  // namespace engine
