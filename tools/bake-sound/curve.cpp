/*
 * Parses points written as "a>b>c" and interpolates between neighbours by ratio.
 */
#include "bake-sound/curve.hpp"

#include <algorithm>
#include <cmath>

namespace bake_sound {

double Curve::at(double position) const {
    const double along = std::clamp(position, 0.0, 1.0) * static_cast<double>(points_.size() - 1);
    const auto index = static_cast<std::size_t>(along);
    // Position 1, or a curve of a single point, has no next point to glide to.
    if (index + 1 >= points_.size()) return points_.back();
    // Halfway from 200 to 800 this gives 200 * 4^0.5 = 400.
    return points_[index] * std::pow(points_[index + 1] / points_[index], along - std::floor(along));
}

Curve parseCurve(const std::string& text, const Place& place) {
    std::vector<double> points;
    // The lower bound keeps points above zero, as the ratios require.
    for (const std::string& point : split(text, '>'))
        points.push_back(parseNumber(point, 0.01, 20000, place));
    return Curve(points);
}

}  // namespace bake_sound
