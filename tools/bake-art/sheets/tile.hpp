#pragma once

#include <functional>
#include <vector>

#include "bake-art/bitmap.hpp"
#include "bake-art/sheets/motion.hpp"

namespace bake::sheets {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    /// The same colour, fainter.
    Colour operator*(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

constexpr Colour rgb(int hex) {
    return {(hex >> 16) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, 1};
}

constexpr Colour white = rgb(0xffffff);

Colour mix(Colour from, Colour to, double share);

/// The colour at `share` along evenly spaced stops.
Colour ramp(std::initializer_list<Colour> stops, double share);

/// One frame of a sheet, and the brushes for it. Lengths are "@2x" pixels from the tile's centre.
class Tile {
public:
    explicit Tile(int edge);

    const Bitmap& bitmap() const { return bitmap_; }

    /// Runs `draw` with the origin moved, then turned, then scaled.
    void placed(Point at, double angle, double scale, const std::function<void()>& draw);
    /// Runs `draw` on a layer of its own, so that overlapping parts fade as one thing.
    void faded(double opacity, const std::function<void()>& draw);

    void disc(Point at, double radius, Colour colour);
    void polygon(const std::vector<Point>& corners, Colour colour);
    void line(const std::vector<Point>& points, double width, Colour colour);
    /// A closed outline that is rounded off towards each of its corners. A doubled corner stays sharp.
    void blob(const std::vector<Point>& corners, Colour top, Colour bottom);

    void glow(Point at, double radius, Colour colour);
    /// A soft band: sharp on the outside and trailing off inwards, like a shock wave.
    void ring(Point at, double radius, double width, Colour colour);
    /// A four-pointed glint with a white heart and a halo.
    void sparkle(Point at, double radius, double angle, Colour colour);
    void star(Point at, double radius, double angle, int points, double waist, Colour colour);
    /// A stroke along `course(0)` to `course(1)`, pointed at both ends and widest at `belly`.
    void ribbon(const std::function<Point(double)>& course, double width, double belly, Colour colour);
    /// A straight ribbon that is widest near its head.
    void streak(Point tail, Point head, double width, Colour colour);

    /// Paints every pixel with its own colour.
    void shade(const std::function<Colour(Point)>& colourAt);
    /// Slips a blurred copy of all that is drawn so far underneath it.
    void bloom(double reach, Colour colour);

private:
    struct Stop {
        double offset;
        Colour colour;
    };

    void use(Colour colour);
    void fillWith(cairo_pattern_t* gradient, std::initializer_list<Stop> stops);
    void trace(const std::vector<Point>& points);
    void overlay(const Bitmap& layer, cairo_operator_t how);

    Bitmap bitmap_;
    Context cr_;
};

}  // namespace bake::sheets
