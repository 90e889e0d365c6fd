/*
 * Draws five board animations one frame at a time, from shapes whose size, place and brightness
 * follow from t. Nothing is kept between calls, so frames can be drawn in any order. Where dice
 * add variety, they start from the same number in every frame, and the rolls must be taken in the
 * same order at every t or the sparks would jump about. The wave loops, so its picture at t = 1
 * has to match the one at t = 0.
 */
#include <array>

#include "bake-art/sheets/frames.hpp"

namespace bake::sheets {
namespace {

constexpr Colour paleGold = rgb(0xfff3b0);
constexpr Colour gold = rgb(0xffc933);
constexpr Colour amber = rgb(0xff8420);
constexpr std::array pieceColours{rgb(0xc55cff), rgb(0x35b4ff), rgb(0x62e02e), rgb(0xffdd2e), rgb(0xff4a45)};

}  // namespace

// Added to the board. Serves blasters of every direction, so it favours none.
void blasterFlash(Tile& tile, double t) {
    // The rise begins before 0 so the first frame is not blank; with its limits reversed, the
    // second phase falls, from full at 0.3 to nothing at 0.95.
    const double power = overshoot(phase(t, -0.04, 0.2)) * smooth(phase(t, 0.95, 0.3));
    for (const double start : {0.05, 0.32}) {
        const double age = phase(t, start, start + 0.62);
        tile.ring({}, 57 * settle(age), 16 - 10 * age, gold * (1 - age));
    }
    tile.glow({}, 52 * power, amber * 0.9);
    for (int i = 0; i < 12; ++i) {
        // Every third ray is long and stands still, at 0, 0.25, 0.5 and 0.75 of a turn; the others
        // flicker between 26 and 40 and drift.
        const double reach = (i % 3 == 0 ? 55 : 33 + 7 * sine(3 * t + i * 0.37)) * power;
        const Point tip = polar(reach, i / 12.0 + (i % 3 == 0 ? 0 : 0.03 * t));
        tile.streak(tip, tip * -0.1, (i % 3 == 0 ? 10 : 6) * power, gold);
        tile.streak(tip * 0.85, tip * -0.1, (i % 3 == 0 ? 5 : 2.5) * power, white);
    }
    tile.glow({}, 30 * power, white);
    Dice dice(3);
    for (int i = 0; i < 14; ++i) {
        const double age = phase(t, dice.roll(0.08, 0.35), dice.roll(0.85, 1.08));
        const Point at = polar(dice.roll(34, 54) * settle(age), i / 14.0 + dice.roll(0, 0.05));
        tile.sparkle(at, dice.roll(4, 8) * arch(age), age / 4, paleGold);
    }
    tile.bloom(6, amber * 0.9);
}

// Arcs in the five piece colours close in on a piece, leaving it visible, and snap shut as it is taken.
void blendMark(Tile& tile, double t) {
    const double snap = phase(t, 0.8, 1.02);
    // The radius goes from 51 to about 32 by 0.42, and the snap then pulls it towards 0.4 of that.
    const double radius =
        (51 - 19 * overshoot(phase(t, 0, 0.42)) + 1.2 * sine(3 * t)) * (1 - 0.6 * snap * snap);
    const double spin = 0.55 * settle(t) + 0.6 * t * t;
    tile.faded(phase(t, -0.04, 0.14) * (1 - snap * snap), [&] {
        tile.ring({}, radius + 1, 12, white * 0.55);
        for (std::size_t i = 0; i < pieceColours.size(); ++i) {
            const double start = spin + static_cast<double>(i) / 5;
            // An arc covers a quarter turn but the starts are a fifth apart, so the ends overlap;
            // sliding 4 inwards along the way keeps a head inside its neighbour's tail.
            const auto arc = [&](double s) { return polar(radius + 3 - 4 * s, start + 0.25 * s); };
            tile.ribbon(arc, 7.5, 0.75, pieceColours[i]);
            tile.ribbon([&](double s) { return arc(0.3 + 0.62 * s); }, 2.4, 0.75, white * 0.9);
            tile.sparkle(arc(0.86), 7 + 2 * sine(4 * t + start), 0, mix(pieceColours[i], white, 0.6));
        }
    });
    tile.bloom(5, white * 0.8);
    tile.glow({}, 42, white * (0.85 * arch(phase(t, 0.7, 1.1))));
    tile.sparkle({}, 46 * arch(phase(t, 0.76, 1.1)), 0.1 * snap, paleGold);
}

// Added to the board. The cell's hexagon flashes, cracks from the middle and crumbles into golden dust.
void tileBreak(Tile& tile, double t) {
    const double crumble = phase(t, 0.12, 0.85);
    const Colour heat = ramp({white, paleGold, gold, amber}, t * 1.5);
    Dice dice(11);
    const auto fragment = [&](Point a, Point b, Point c) {
        const Point centre = (a + b + c) * (1.0 / 3);
        // Pieces near the middle start first: a centre 26 out waits until crumble is 0.1, one 39
        // out until 0.15.
        const double age = phase(crumble, centre.length() / 260, dice.roll(0.7, 1));
        const Point at = centre * (1 + 0.14 * settle(age)) + Point{0, 9 * age * age};
        const double brightness = dice.roll(0.35, 0.75);
        tile.placed(at, dice.roll(-0.3, 0.3) * age, (1 - 0.14 * phase(t, 0, 0.15)) * (1 - age), [&] {
            tile.polygon({a - centre, b - centre, c - centre}, heat * brightness);
            tile.line({a - centre, b - centre, c - centre, a - centre}, 1.3, mix(heat, white, 0.5) * 0.9);
        });
    };
    const auto corner = [](int i) { return polar(53, i / 6.0); };
    const auto crack = [](int i) {
        // Whole turns at i = 6 bring crack(6) back to crack(0), which closes the ring that the
        // loop below walks round.
        return polar(26 + 7 * sine(i / 3.0), (i + 0.5) / 6 + 0.03 * sine(i / 2.0 + 0.25));
    };
    // Three triangles per sixth share their corners, so the 18 pieces fill the hexagon until they
    // move.
    for (int i = 0; i < 6; ++i) {
        fragment({2, -3}, crack(i), crack(i + 1));
        fragment(crack(i), corner(i), corner(i + 1));
        fragment(crack(i), corner(i + 1), crack(i + 1));
    }
    tile.glow({}, 56, paleGold * phase(t, 0.4, 0));
    for (int i = 0; i < 18; ++i) {
        const double age = phase(t, dice.roll(0.12, 0.5), dice.roll(0.85, 1.1));
        // Steps of 0.382 of a turn, the golden angle, keep sparks that follow one another apart.
        const Point from = polar(dice.roll(10, 44), i * 0.382);
        tile.sparkle(from + Point{0, 4 - 15 * age}, dice.roll(3, 8) * arch(age), 0, gold);
    }
    tile.bloom(6, amber * 0.7);
}

// The middle clears at once, so that the new power-up can be seen.
void powerUpArrival(Tile& tile, double t) {
    const double spread = settle(t);
    tile.ring({}, 22 + 34 * spread, 20 - 13 * t, gold * phase(t, 1.05, 0.4));
    for (int i = 0; i < 12; ++i) {
        const double reach = i % 2 ? 48 : 58;
        const double angle = i / 12.0;
        tile.streak(polar(reach * smooth(phase(t, -0.1, 0.9)), angle),
                    polar(reach * settle(phase(t, -0.1, 0.9)), angle), i % 2 ? 3 : 5, i % 2 ? gold : white);
    }
    tile.bloom(5, amber * 0.8);
    tile.glow({}, 48, paleGold * phase(t, 0.5, 0));
    tile.sparkle({}, 52 * phase(t, 0.42, 0.08), t / 4, paleGold);
    for (int i = 0; i < 6; ++i) {
        tile.sparkle(polar(18 + 31 * spread, (i + 0.25) / 6 + 0.12 * t), 13 * arch(phase(t, 0.05, 1.1)),
                     t / 3, gold);
    }
}

// A breaker seen from above, rushing left; the game mirrors it for the other way.
void waveSweep(Tile& tile, double t) {
    constexpr Colour foam = rgb(0xe4fffb), shallow = rgb(0x5fe3e6), deep = rgb(0x1786d6);
    // The crest is a parabola: furthest left, at -46, in the middle and about 34 further back at y
    // = 46 or -46.
    const auto front = [](double y) { return Point{-46 + y * y / 62, y}; };
    tile.shade([&](Point at) {
        const double behind = at.x - front(at.y).x;
        // The noise is sampled along a sine of t, so the ragged rear edge returns to where it
        // began.
        const double length = 46 + 60 * clouds({at.y / 7 + 9, 0.5 * sine(t + at.y / 40)}, 0);
        const double body =
            smooth(phase(behind, length, 6)) * phase(behind, -1, 2) * smooth(phase(at.x, 60, 20));
        // Lacy foam streams back from the crest: two layers, each hidden while it starts over.
        double lace = 0;
        for (const double lead : {0.0, 0.5}) {
            const double age = wrap(t + lead);
            // The noise passes 0.5 along thin winding lines, so a small distance from 0.5 marks a
            // vein; the limit below narrows from 0.12 near the crest to 0.02 at 36 behind it.
            const double vein = std::abs(clouds({(behind - 36 * age) / 24, at.y / 10}, 10 * lead) - 0.5);
            lace += arch(age) * arch(age) * smooth(phase(vein, 0.02 + 0.1 * phase(behind, 36, 4), 0.008));
        }
        const Colour water =
            mix(ramp({foam, shallow, deep, deep}, behind / 54), white, lace * phase(behind, 75, 15));
        return water * (0.92 * body * smooth(phase(std::abs(at.y), 54, 40)));
    });
    Dice dice(5);
    for (int i = 0; i < 9; ++i) {
        const double age = wrap(t + i * 0.382);
        const double y = -40 + 10 * i;
        const Point head = front(y) + Point{26 + (50 - std::abs(y) * 0.7) * age, 0};
        tile.streak(head + Point{dice.roll(14, 24), 0}, head, 2.2, foam * (0.8 * arch(age)));
    }
    // The crest: a shaded row of foam with a bright one on top.
    for (const double inset : {2.6, 0.0}) {
        for (int i = -11; i <= 11; ++i) {
            // The sine packs the discs closer towards the ends, where they are smaller: steps in y
            // go from about 6 in the middle to 2.7 at the tips.
            const double y = 52 * sine(i / 60.0) / sine(11 / 60.0);
            const double size = (6.2 - std::abs(y) / 12) * (1 + 0.25 * sine(2 * t + i * 0.382));
            const Point at = front(y) + Point{inset + 1.5 * sine(t + i * 0.27), inset / 3};
            tile.disc(at, size, inset > 0 ? rgb(0x9be9f5) : white);
        }
    }
    for (int i = 0; i < 18; ++i) {
        const double age = wrap(t + i / 18.0);
        const double y = dice.roll(-46, 46);
        // Drops shrink to nothing by age 1, which hides their jump back to the crest.
        const Point at = front(y) + Point{-11 * arch(age * 0.8), y * 0.22 * age};
        tile.disc(at, dice.roll(1.2, 2.4) * (1 - age * age), white);
    }
    tile.bloom(4, deep * 0.7);
}

}  // namespace bake::sheets
