#include "bake-art/sheets/frames.hpp"

namespace bake::sheets {
namespace {

/// The hand lags behind the arm, which is what makes a wing beat look supple. The gull is seen from a little
/// above, so a wing that is held level still reaches up or down the picture by `level`.
void wing(Tile& tile, Point shoulder, double t, double span, double level, Colour feathers) {
    const Point wrist = shoulder + Point{-4 + 1.5 * sine(t), span * (level - 0.42 * sine(t + 0.22))};
    const Point tip = wrist + Point{16 + 3 * sine(t + 0.5), span * (level - 0.46 * sine(t + 0.1))};
    const Point rear = wrist + Point{10, 0};
    const Point front = shoulder + Point{-3.5, 0};
    const Point back = shoulder + Point{7, 0};
    const Colour slate = rgb(0x2c3644);
    tile.blob({front, front, wrist + Point{-3, 0}, tip, tip, rear, back, back}, mix(feathers, white, 0.6),
              feathers);
    tile.ribbon(
        [&](double s) { return front * ((1 - s) * (1 - s)) + wrist * (2 * s * (1 - s)) + tip * (s * s); },
        3.4, 0.4, white);
    tile.streak(tip, tip + ((wrist + rear) * 0.5 - tip) * 0.5, 3, slate);
}

}  // namespace

// Flies left; the game mirrors it for the other way.
void gull(Tile& tile, double t) {
    tile.placed({0, 1.5 * sine(t + 0.2)}, 0.01, 0.9, [&] {
        wing(tile, {-5, -1.5}, t, 22, -0.22, rgb(0x8499ae));
        tile.polygon({{-18, -3.2}, {-25, -0.8}, {-18, -0.2}}, rgb(0xffa31f));
        tile.blob({{-20, -2},
                   {-16, -6.5},
                   {-9, -2.5},
                   {2, -3},
                   {13, 0},
                   {21, -0.5},
                   {21, -0.5},
                   {20, 3.5},
                   {20, 3.5},
                   {12, 3},
                   {0, 7},
                   {-11, 4.5},
                   {-16, 0.5}},
                  white, rgb(0xd3e0ec));
        tile.disc({-16, -2.9}, 0.8, rgb(0x2c3644));
        wing(tile, {-2, 0.5}, t, 29, 0.05, rgb(0x9db2c6));
    });
    // A faint dark edge keeps a white bird visible against a white cloud.
    tile.bloom(1.5, rgb(0x2f4d6b) * 1.3);
}

// With only four frames, the line of foam just breathes in and out while the lace behind it stirs.
void surf(Tile& tile, double t) {
    const Point stir = polar(0.22, t);
    tile.shade([&](Point at) {
        const double ends = smooth(phase(std::abs(at.x), 62, 26));
        const double scallops =
            3.2 * std::abs(sine(at.x / 46 + 0.04 * sine(t))) + 5 * clouds({at.x / 15, 3}, 0);
        const double behind = 2 + 2.6 * sine(t) - at.x * at.x / 620 + scallops - at.y;
        const double crest = smooth(phase(behind, 3 + (5 + sine(t)) * ends, 2));
        const double veins = std::abs(clouds(Point{at.x / 15, behind / 6} + stir, 0) - 0.5);
        const double lace = smooth(phase(veins, 0.03 + 0.16 * phase(behind, 16, 2), 0.01));
        const double wash = smooth(phase(behind, 22, 4)) * (0.25 + 0.6 * lace);
        return mix(rgb(0xc9fbf4), white, std::max(crest, lace)) *
               (ends * phase(behind, -0.6, 0.6) * std::max(0.95 * crest, wash));
    });
}

}  // namespace bake::sheets
