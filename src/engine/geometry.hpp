/*
 * Supplies the small value types for positions, colours, rectangles and transforms that drawing
 * builds on. An `Affine` maps points from an inner space to an outer one, `operator*` chains two
 * of them, `unapply` goes back, and `around` gives the box of a mapped rectangle.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Arithmetic between two vectors works on each component separately, so `*` is a scaling and not a
// dot product.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
};

/// Premultiplied: fading a picture out takes all four channels to 0.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

// Expects `min` not to exceed `max` on either axis; nothing here reorders the corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr bool contains(Vec2 p) const {
        // All four edges count as inside, so a rectangle of no size still contains its one point.
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr Vec2 clamp(Vec2 p) const {
        return {std::max(min.x, std::min(p.x, max.x)), std::max(min.y, std::min(p.y, max.y))};
    }
    // Rectangles that do not overlap give one of no width or height on this one's edge, not an
    // inverted one: x from 0 to 10 with x from 20 to 30 gives 10 to 10.
    constexpr Rect intersection(const Rect& o) const { return {clamp(o.min), clamp(o.max)}; }
};

/// Exact at both ends, so a finished animation stands precisely on its target.
template <class T>
constexpr T lerp(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

constexpr float radians(float angle) {
    return angle * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float angle) {
    return angle * 180 / std::numbers::pi_v<float>;
}

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns (degrees, clockwise where y grows downward), then moves.
    static Affine of(Vec2 location, float rotation, Vec2 scale) {
        // Skips the trigonometry, so an unturned transform keeps exact zeros off the diagonal.
        if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, location};
        const float c = std::cos(radians(rotation));
        const float s = std::sin(radians(rotation));
        // Turning by 90 degrees with scale (2, 3) gives, up to rounding, the axes (0, 2) and (-3,
        // 0), so the point (1, 0) lands below the location where y grows downward.
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, location};
    }

    // Leaves out the origin, as suits offsets and axes, which must not move with the location.
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return direction(p) + origin; }
    // The right-hand transform applies first: `(a * b)(p)` equals `a(b(p))` up to rounding, so a
    // parent stands on the left.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    // The factor by which areas grow; negative if the transform mirrors, 0 if it flattens
    // everything onto a line or point.
    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// The point that this transform takes to `p`; the origin if the transform has collapsed.
    constexpr Vec2 unapply(Vec2 p) const {
        const float d = determinant();
        if (d == 0) return {};
        const Vec2 v = p - origin;
        // Solves the two linear equations by Cramer's rule. With axes (2, 0) and (0, 4) and origin
        // (10, 10), the point (14, 18) gives `d` = 8 and `v` = (4, 8), hence (2, 2).
        return {(v.x * yAxis.y - v.y * yAxis.x) / d, (v.y * xAxis.x - v.x * xAxis.y) / d};
    }

    /// The upright box around a transformed rectangle.
    Rect around(const Rect& rect) const {
        const Vec2 half = rect.size() * 0.5f;
        // The absolute values add up the farthest that any corner gets from the centre, whatever
        // the turn or mirroring. Half sizes (2, 1) turned by 90 degrees reach (1, 2).
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 center = (*this)(rect.center());
        return {center - reach, center + reach};
    }
};

}  // namespace engine
