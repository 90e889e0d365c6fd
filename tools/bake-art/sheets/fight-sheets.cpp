/*
 * Draws four fight animations as functions of t alone, layering shapes from back to front; the
 * poof puts a spirit behind a cloud built from puffs. The fire ball and the beam loop, so their
 * motions take whole turns between t = 0 and 1 or fade out before starting over. The impact and
 * the poof play once and fade towards the end. Dice start from the same number in every frame, and
 * the order of their rolls must not depend on t.
 */
#include "bake-art/sheets/frames.hpp"

namespace bake::sheets {
namespace {

struct Puff {
    Point at;
    double radius;
};

/// Lumpy puffs that read as one cloud: a common outline, then shade, body and light from the top left.
void cloud(Tile& tile, const std::vector<Puff>& puffs, double warmth, double t) {
    const auto lumps = [&](const Puff& puff, Point shift, double share, double rim, Colour colour) {
        if (puff.radius < 0.8) return;
        const Point centre = puff.at + shift * puff.radius;
        const double radius = puff.radius * share;
        // The rim is added after scaling, so the outline is equally thick on the big disc and the
        // lumps round it.
        tile.disc(centre, radius * 0.7 + rim, colour);
        for (int i = 0; i < 5; ++i) {
            const double angle = i / 5.0 + puff.at.angle() + t / 4;
            tile.disc(centre + polar(radius * 0.55, angle), radius * (0.5 + 0.08 * sine(i * 0.4)) + rim,
                      colour);
        }
    };
    const Colour shade = mix(rgb(0xa898c8), rgb(0xff9a3c), warmth);
    const Colour body = mix(rgb(0xd9d0ea), rgb(0xffd45c), warmth);
    // Each layer is laid over all the puffs before the next begins; finishing one puff at a time
    // would draw its outline across its neighbour's body.
    for (const Puff& puff : puffs) lumps(puff, {}, 1, std::min(1.2, puff.radius / 5), rgb(0x54407a));
    for (const Puff& puff : puffs) lumps(puff, {}, 1, 0, shade);
    for (const Puff& puff : puffs) lumps(puff, {-0.08, -0.14}, 0.83, 0, body);
    for (const Puff& puff : puffs) lumps(puff, {-0.18, -0.3}, 0.56, 0, rgb(0xfbf8ff));
}

void spirit(Tile& tile, double t) {
    const double sway = 3 * sine(2 * t);
    tile.glow({}, 22, rgb(0xbff3ff) * 0.7);
    for (const double side : {-1.0, 1.0}) tile.streak({side * 14, -3 + sway}, {side * 4, 3}, 5, white);
    tile.blob({{-9, -12}, {9, -12}, {9, 7}, {2 + sway / 2, 13}, {3 - sway, 21}, {3 - sway, 21}, {-9, 10}},
              white, rgb(0xa8e2fa));
    for (const double x : {-3.6, 3.6}) {
        // The two slants cross at the eye's centre, which makes each eye an X.
        for (const double slant : {-1.5, 1.5}) {
            tile.line({{x - 1.5, -4 - slant}, {x + 1.5, -4 + slant}}, 1.1, rgb(0x3c2a5e));
        }
    }
    tile.disc({0, 1.8}, 1.7, rgb(0x3c2a5e));
}

}  // namespace

// Added to the scene and blown up to six times its size, so it is all soft gradients.
void fireBall(Tile& tile, double t) {
    tile.shade([&](Point at) {
        const double radius = at.length();
        // Two layers of flame stream outwards half a loop apart, each hidden while it starts over.
        double flame = 0;
        for (const double lead : {0.0, 0.5}) {
            const double age = wrap(t + lead);
            // Going round a circle in the noise leaves no seam where the angle starts again.
            // Below, radius / 13 - 2 * age has the same value 26 further out after a full age, so
            // the flames travel outwards.
            const Point swirled = polar(2.6, at.angle() + radius / 170 - age / 8);
            flame += (clouds(swirled, radius / 13 - 2 * age + 20 * lead) - 0.5) * arch(age);
        }
        const double heat =
            (1.16 - radius / 24 + 1.25 * flame * phase(radius, 0, 16)) * smooth(phase(radius, 31, 25));
        return ramp({rgb(0xc81400) * 0, rgb(0xf03c0a) * 0.9, rgb(0xff9418), rgb(0xffdc50), rgb(0xfffbe0)},
                    heat);
    });
}

// White, for the game to tint and add. It flies upwards.
void beam(Tile& tile, double t) {
    const Point head{0, -32};
    tile.streak({0, 58}, {0, -50}, 22 + 2 * sine(2 * t), white * 0.3);
    tile.streak({0, 50}, {0, -54}, 10 + sine(2 * t), white);
    for (const double lead : {0.0, 0.5}) {
        const auto coil = [&](double s) {
            // Two turns in t bring the coil back to its start; the strands stay half a turn apart
            // and swing from 3 wide at the bottom to 17 at the top.
            return Point{(3 + 14 * s) * sine(1.75 * s + 2 * t + lead), 54 - 80 * s};
        };
        tile.ribbon(coil, 3, 0.7, white * 0.8);
    }
    tile.ribbon(
        [](double s) {
            // A bow over the head: its top is at -52 and its ends, 22 to either side, are at
            // -14.5.
            return Point{44 * (s - 0.5), -52 + 150 * (s - 0.5) * (s - 0.5)};
        },
        5, 0.5, white * 0.85);
    tile.bloom(7, white * 0.8);
    tile.sparkle(head, 25 + 3 * sine(2 * t + 0.25), 0, white);
    Dice dice(4);
    for (int i = 0; i < 8; ++i) {
        const double age = wrap(t + i / 8.0);
        const double x = dice.roll(12, 22) * (i % 2 ? 1 : -1);
        tile.sparkle({x, -20 + 72 * age}, 5 * arch(age), 0, white);
    }
}

// White, for the game to tint and add: a spiked flash that burns out from the middle.
void beamImpact(Tile& tile, double t) {
    const double radius = 16 + 30 * settle(t);
    tile.shade([&](Point at) {
        // Dividing by the radius makes the billows grow with the flash instead of sliding through
        // it.
        const double billow = clouds(at * (3.4 / radius) + Point{7, 3}, 1.5 * t);
        const double place = at.length() / radius + 0.8 * (billow - 0.5);
        // The hole spreads from the middle: at t = 0.5 the flash is empty below place 0.05 and
        // whole from 0.55.
        const double hollow = smooth(phase(place, 1.3 * t - 0.6, 1.3 * t - 0.1));
        return white * (smooth(phase(place, 1.05, 0.75)) * hollow * (0.35 + billow) * phase(t, 1.25, 0.3));
    });
    tile.ring({}, 20 + 38 * settle(t), 8, white * (0.8 * phase(t, 0.85, 0.1)));
    Dice dice(9);
    for (int i = 0; i < 14; ++i) {
        const Point end = polar(dice.roll(44, 58), i / 14.0 + dice.roll(0, 0.04));
        tile.streak(end * smooth(t), end * settle(phase(t, -0.2, 1)), dice.roll(2.5, 4.5), white);
    }
    tile.bloom(5, white * 0.5);
    tile.sparkle({}, 58 * phase(t, 0.55, 0.1), 0.03, white);
}

// The boss fades behind the cloud in the first 0.6 of the time. Then the cloud parts and its spirit floats
// off.
void monsterPoof(Tile& tile, double t) {
    constexpr Colour gold = rgb(0xffd23c);
    const double flash = arch(phase(t, -0.08, 0.3));
    tile.glow({}, 62 * flash, gold);
    tile.star({}, 58 * flash, 0.02, 11, 0.5, rgb(0xff8420));
    tile.star({}, 48 * flash, 0.02, 11, 0.5, rgb(0xfff3b0));

    const double rise = phase(t, 0.4, 1);
    tile.faded(phase(t, 0.35, 0.45) * phase(t, 1.04, 0.8), [&] {
        tile.placed({3 * sine(rise), 6 - 42 * rise}, 0.02 * sine(rise), 1.15, [&] { spirit(tile, t); });
    });

    Dice dice(6);
    std::vector<Puff> puffs;
    const auto addPuffs = [&](int count, double distance, double size, double gone) {
        for (int i = 0; i < count; ++i) {
            const double spread = 0.8 * settle(phase(t, 0, 0.35)) + 0.5 * t;
            // Reversed limits make a puff shrink. The middle one, with gone at 0.68, starts near
            // 0.23 and the outer ring near 0.55, so the cloud opens from within.
            const double left = phase(t, gone + dice.roll(-0.08, 0.08), gone - 0.45);
            const Point at = polar(distance * dice.roll(0.85, 1.1) * spread, (i + dice.roll(0, 0.4)) / count);
            puffs.push_back({at, size * dice.roll(0.8, 1.15) * overshoot(phase(t, 0, 0.3)) * smooth(left)});
        }
    };
    addPuffs(11, 37, 13.5, 1);
    addPuffs(6, 21, 16, 0.8);
    addPuffs(1, 3, 18, 0.68);
    // Comes after the spirit, which stays hidden until the puffs in front of it shrink.
    tile.faded(phase(t, 1.02, 0.62), [&] { cloud(tile, puffs, phase(t, 0.28, 0.05), t); });

    for (int i = 0; i < 6; ++i) {
        const double age = phase(t, 0.08, dice.roll(0.8, 1.05));
        const Point at = polar(dice.roll(46, 54) * settle(age), i / 6.0 + 0.05) + Point{0, 5 * age * age};
        // The square root brings the peak forward to a quarter of the age, so stars swell fast and
        // dwindle slowly.
        const double size = dice.roll(5, 7.5) * arch(std::sqrt(age));
        tile.star(at, size * 1.3, age / 2, 5, 0.55, rgb(0x8f4c00));
        tile.star(at, size, age / 2, 5, 0.5, gold);
    }
}

}  // namespace bake::sheets
