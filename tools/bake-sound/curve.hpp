#pragma once

#include <string>
#include <vector>

#include "bake-sound/source-text.hpp"

namespace bake_sound {

/// A positive value that glides through evenly spaced points, by equal ratios as pitch does: "200>800>400".
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<double> points) : points_(std::move(points)) {}

    /// The position runs from 0 to 1.
    double at(double position) const;

private:
    std::vector<double> points_{1};
};

Curve parseCurve(const std::string& text, const Place& place);

}  // namespace bake_sound
