#include "bake-art/sheets/frames.hpp"

namespace bake::sheets {
namespace {

constexpr Colour frost = rgb(0xe2f8ff);
constexpr Colour ice = rgb(0xa8e2fa);
constexpr Colour deepIce = rgb(0x4aa6e8);

/// A crystal lying along the x axis, with one lit face and one shaded.
void crystal(Tile& tile, double from, double to, double width) {
    const double shoulder = std::lerp(from, to, 0.62);
    tile.polygon({{from, 0}, {shoulder, -width / 2}, {to, 0}, {shoulder, width / 2}}, ice);
    tile.polygon({{from, 0}, {shoulder, -width / 2}, {to, 0}}, white);
}

/// Cold air in a ragged ring.
void mist(Tile& tile, double radius, double opacity, double t) {
    tile.shade([&](Point at) {
        const double band = smooth(phase(std::abs(at.length() - radius), 17, 0));
        return frost * (opacity * band * phase(clouds(at * (3.2 / radius), 2 * t), 0.25, 0.75));
    });
}

}  // namespace

// A snowflake grows over the clock, which fills the middle half of the tile, and melts into the ice on it.
void freeze(Tile& tile, double t) {
    const double growth = settle(phase(t, -0.04, 0.6));
    tile.faded(smooth(phase(t, 1.04, 0.6)), [&] {
        for (int arm = 0; arm < 6; ++arm) {
            tile.placed({}, arm / 6.0 + 0.25 - 0.08 * (1 - growth), 1, [&] {
                for (const double fork : {17.0, 27.0}) {
                    const double twig = (23 - 0.42 * fork) * phase(46 * growth, fork, fork + 16);
                    for (const double side : {-0.15, 0.15}) {
                        tile.placed({fork, 0}, side, 1, [&] { crystal(tile, 0, twig, twig * 0.3); });
                    }
                }
                crystal(tile, 0, 46 * growth, 6 * growth);
                tile.placed({}, 1 / 12.0, growth, [&] { crystal(tile, 3, 17, 4.5); });
            });
        }
        tile.star({}, 8 * growth, 0.25, 6, 0.7, white);
    });
    tile.bloom(4, deepIce * 1.3);
    mist(tile, 14 + 31 * settle(t), 0.7 * arch(phase(t, -0.15, 1.02)), t);
    tile.glow({}, 42, frost * phase(t, 0.45, 0));
    Dice dice(8);
    for (int i = 0; i < 12; ++i) {
        const double age = phase(t, dice.roll(0.1, 0.45), dice.roll(0.9, 1.15));
        tile.sparkle(polar(dice.roll(24, 44) + 10 * age, i / 12.0), dice.roll(3, 7) * arch(age), 0, ice);
    }
}

// The ice on the clock bursts into shards, which tumble, drop and melt.
void thaw(Tile& tile, double t) {
    const double flight = phase(t, 0.05, 1.1);
    Dice dice(21);
    const auto shard = [&](Point a, Point b, Point c) {
        const Point centre = (a + b + c) * (1.0 / 3);
        const Point at = centre * (1.03 + dice.roll(0.7, 1.15) * settle(flight)) +
                         Point{0, 17 * flight * flight - 6 * flight};
        const Colour face = mix(ice, deepIce, dice.roll(0, 0.6));
        tile.placed(at, dice.roll(-0.6, 0.6) * flight, 1 - flight * flight, [&] {
            tile.polygon({a - centre, b - centre, c - centre}, face * 0.9);
            tile.polygon({a - centre, b - centre, {}}, frost);
            tile.line({c - centre, a - centre, b - centre}, 0.9, white);
        });
    };
    const auto rim = [](int i) { return polar(30, i / 8.0 + 0.02 * sine(i * 0.375)); };
    const auto crack = [](int i) { return polar(15 + 4 * sine(i * 0.375), (i + 0.5) / 8); };
    for (int i = 0; i < 8; ++i) {
        shard(crack(i), rim(i), rim(i + 1));
        shard(crack(i), rim(i + 1), crack(i + 1));
        shard({}, crack(i), crack(i + 1));
    }
    tile.bloom(3, deepIce * 0.8);
    mist(tile, 22 + 23 * settle(t), 0.55 * phase(t, 1, 0.2), t);
    tile.sparkle({}, 40 * phase(t, 0.36, 0.02), 0.04, frost);
    for (int i = 0; i < 10; ++i) {
        const Point at = polar(dice.roll(36, 52) * settle(t), i / 10.0) + Point{0, 6 * t * t};
        tile.sparkle(at, dice.roll(3, 6) * arch(phase(t, 0, 1.1)), 0, ice);
    }
}

// White, for the game to tint. Only the first frame shows in flight, so the glint is at its peak there.
void flyingJewel(Tile& tile, double t) {
    const double shine = 0.5 + 0.5 * sine(t + 0.25);
    // A chain's jewels land on one spot, where a stronger glow would add up to a flat blot.
    tile.glow({}, 28, white * 0.25);
    tile.sparkle({}, 28 + 3 * shine, t / 4, white * 0.6);
    tile.sparkle({}, 29 - 2 * shine, t / 4 + 0.125, white * 0.3);

    const Point tip{0, 17};
    const std::vector<Point> outline{{-10, -13}, {10, -13}, {17, -4}, tip, {-17, -4}, {-10, -13}};
    tile.line(outline, 3, rgb(0x303030));
    tile.polygon(outline, rgb(0xb8b8b8));
    tile.polygon({{-10, -13}, {0, -13}, {-7, -4}, {-17, -4}}, white);
    tile.polygon({{0, -13}, {7, -4}, {-7, -4}}, rgb(0xd0d0d0));
    tile.polygon({{10, -13}, {17, -4}, {7, -4}}, rgb(0x8c8c8c));
    tile.polygon({{-17, -4}, {-7, -4}, tip}, rgb(0xb0b0b0));
    tile.polygon({{-7, -4}, {7, -4}, tip}, white);
    tile.polygon({{7, -4}, {17, -4}, tip}, rgb(0x707070));
    tile.sparkle({-9, -11}, 6 + 7 * shine, 0, white);
}

// Plays over the bottle, whose number must stay readable: a quick glint, then bubbles round the outside.
void bottleFizz(Tile& tile, double t) {
    constexpr Colour gold = rgb(0xffd84d), aqua = rgb(0x9ff5ee);
    tile.ring({}, 14 + 36 * settle(t), 12, gold * phase(t, 0.75, 0.1));
    Dice dice(14);
    for (int i = 0; i < 9; ++i) {
        const double age = phase(t, dice.roll(0, 0.25), dice.roll(0.8, 1.1));
        const Point at = polar(dice.roll(22, 38) * settle(age), i / 9.0) + Point{-5, -15} * age;
        const double size = dice.roll(3, 6.5) * arch(std::pow(age, 1.4));
        tile.ring(at, size, size * 0.7, aqua);
        tile.disc(at + Point{-0.35, -0.3} * size, size * 0.2, white);
    }
    for (int i = 0; i < 7; ++i) {
        const double start = 0.07 * i;
        const double age = phase(t, start, start + 0.62);
        tile.sparkle(polar(dice.roll(22, 36) + 10 * age, i * 0.382), dice.roll(10, 17) * arch(age), age / 8,
                     gold);
    }
    tile.sparkle({-6, -14}, 40 * arch(phase(t, -0.1, 0.5)), t / 5, rgb(0xfff3b0));
}

}  // namespace bake::sheets
