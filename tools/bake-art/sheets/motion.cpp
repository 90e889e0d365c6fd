/*
 * Turns integers into repeatable pseudo-random numbers and builds smooth noise from them. Dice
 * hashes its seed with a running count, so the order of the rolls decides their values. The clouds
 * blend hashed lattice points in x, y and time, then sum three layers of the result.
 */
#include "bake-art/sheets/motion.hpp"

#include <cstdint>

namespace bake::sheets {
namespace {

double scramble(int x, int y, int z) {
    // Unsigned, so that overflow wraps; the division by 2^32 then gives at least 0 and less than
    // 1.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343u +
                         static_cast<std::uint32_t>(y) * 0xd8163841u +
                         static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

double noise(Point at, double time) {
    const auto cell = [](double value) { return static_cast<int>(std::floor(value)); };
    const int x = cell(at.x), y = cell(at.y), z = cell(time);
    const auto row = [&](int j, int k) {
        return std::lerp(scramble(x, j, k), scramble(x + 1, j, k), smooth(wrap(at.x)));
    };
    const auto plane = [&](int k) { return std::lerp(row(y, k), row(y + 1, k), smooth(wrap(at.y))); };
    return std::lerp(plane(z), plane(z + 1), smooth(wrap(time)));
}

}  // namespace

double Dice::roll(double low, double high) {
    return std::lerp(low, high, scramble(seed_, ++rolls_, 1));
}

double clouds(Point at, double time) {
    double sum = 0;
    // The weights add up to 1, which keeps the sum between 0 and 1.
    for (const double weight : {0.57, 0.29, 0.14}) {
        sum += weight * noise(at, time);
        // Each finer layer is turned, which hides the grid.
        at = Point{1.6 * at.x - 1.2 * at.y + 5.2, 1.2 * at.x + 1.6 * at.y + 1.3};
        time += 7.4;
    }
    return sum;
}

}  // namespace bake::sheets
