#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// The arithmetic of the effect sheets. Time runs from 0 to 1, and angles are in turns, clockwise from the
/// right.
namespace bake::sheets {

constexpr double turn = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x) / turn; }
};

inline double sine(double angle) {
    return std::sin(angle * turn);
}

inline Point polar(double radius, double angle) {
    return {radius * std::cos(angle * turn), radius * sine(angle)};
}

/// 0 until `from`, 1 after `to`. With the two swapped it falls instead.
inline double phase(double t, double from, double to) {
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

/// Starts fast and slows to a stop, like anything that is thrown out.
inline double settle(double t) {
    return 1 - std::pow(1 - t, 3);
}

/// Goes a little past 1 before it settles.
inline double overshoot(double t) {
    return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
}

inline double smooth(double t) {
    return t * t * (3 - 2 * t);
}

/// Rises from 0 to 1 and comes back.
inline double arch(double t) {
    return std::max(0.0, sine(t / 2));
}

inline double wrap(double t) {
    return t - std::floor(t);
}

/// The same numbers in every frame, so that a spark keeps its course from one to the next.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    double roll(double low, double high);

private:
    int seed_;
    int rolls_ = 0;
};

/// Cloudy noise around 0.5, with features about one unit across. It changes smoothly with `time`.
double clouds(Point at, double time);

}  // namespace bake::sheets
