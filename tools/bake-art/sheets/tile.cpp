/*
 * Paints one animation frame through a cairo context that draws into the tile's own bitmap. The
 * vector brushes build a path, set a flat colour or a gradient and fill or stroke, which also
 * clears the path for the next brush. The pixel effects, shade and bloom, compute a whole layer in
 * memory and composite it over or under the picture. Drawing order matters: later brushes cover
 * earlier ones, and bloom sees only what is already in the bitmap.
 */
#include "bake-art/sheets/tile.hpp"

namespace bake::sheets {
namespace {

constexpr int pixelsPerUnit = 2;

// Cairo's pixels hold colour channels already multiplied by alpha. Pure red at alpha 0.5 becomes
// 0x80800000, as 127.5 rounds to 128 in both bytes.
Pixel premultiply(Colour colour) {
    const double alpha = std::clamp(colour.alpha, 0.0, 1.0);
    const auto byte = [&](double value) { return static_cast<Pixel>(std::lround(value * alpha * 255)); };
    return byte(1) << 24 | byte(colour.red) << 16 | byte(colour.green) << 8 | byte(colour.blue);
}

/// Blurs the rows of a square and swaps them with its columns, so two calls blur both ways.
std::vector<double> blurAndTranspose(const std::vector<double>& square, int edge, int reach) {
    std::vector<double> weights;
    // A raised cosine whose weights add up to 1, so solid areas keep their strength. A reach of 2
    // gives 0, 0.25, 0.5, 0.25, 0. The reach divides here, so it must be at least 1.
    for (int i = -reach; i <= reach; ++i)
        weights.push_back((1 + std::cos(turn / 2 * i / reach)) / (2 * reach));
    std::vector<double> result(square.size());
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            double sum = 0;
            // The window is cut off at the border without reweighting, so whatever lies outside
            // counts as empty and the blur gets fainter there.
            for (int from = std::max(0, x - reach); from <= std::min(edge - 1, x + reach); ++from) {
                sum += square[static_cast<std::size_t>(y * edge + from)] *
                       weights[static_cast<std::size_t>(from - x + reach)];
            }
            result[static_cast<std::size_t>(x * edge + y)] = sum;
        }
    }
    return result;
}

}  // namespace

Colour mix(Colour from, Colour to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
}

Colour ramp(std::initializer_list<Colour> stops, double share) {
    // Stopping short of 1 keeps from[1] inside the list. With three stops, a share of 0.75 gives
    // place 1.5: half way from the second stop to the third. There must be at least two stops.
    const double place = std::clamp(share, 0.0, 0.9999) * static_cast<double>(stops.size() - 1);
    const Colour* from = stops.begin() + static_cast<int>(place);
    return mix(from[0], from[1], wrap(place));
}

// The context draws into bitmap_, which therefore has to be declared before cr_. Scaling comes
// first so that the shift to the centre is in units: an edge of 128 makes 256 pixels, with the
// origin at pixel 128.
Tile::Tile(int edge) : bitmap_(edge * pixelsPerUnit, edge * pixelsPerUnit), cr_(bitmap_.draw()) {
    cairo_scale(cr_.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cr_.get(), edge / 2.0, edge / 2.0);
    cairo_set_line_cap(cr_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Tile::placed(Point at, double angle, double scale, const std::function<void()>& draw) {
    if (scale < 0.01) return;  // a scale of nothing would put cairo in an error state for good
    cairo_save(cr_.get());
    cairo_translate(cr_.get(), at.x, at.y);
    cairo_rotate(cr_.get(), angle * turn);
    cairo_scale(cr_.get(), scale, scale);
    draw();
    cairo_restore(cr_.get());
}

void Tile::faded(double opacity, const std::function<void()>& draw) {
    cairo_push_group(cr_.get());
    draw();
    cairo_pop_group_to_source(cr_.get());
    cairo_paint_with_alpha(cr_.get(), opacity);
}

void Tile::disc(Point at, double radius, Colour colour) {
    use(colour);
    cairo_arc(cr_.get(), at.x, at.y, radius, 0, turn);
    cairo_fill(cr_.get());
}

void Tile::polygon(const std::vector<Point>& corners, Colour colour) {
    use(colour);
    trace(corners);
    cairo_fill(cr_.get());
}

void Tile::line(const std::vector<Point>& points, double width, Colour colour) {
    use(colour);
    trace(points);
    cairo_set_line_width(cr_.get(), width);
    cairo_stroke(cr_.get());
}

// The curve runs from the middle of one edge to the middle of the next, with both control points
// 70% of the way to the corner between them. It meets each edge along its direction, so the joins
// are smooth. At a doubled corner the middle is the corner itself, and the curve reaches it. The
// list must not be empty.
void Tile::blob(const std::vector<Point>& corners, Colour top, Colour bottom) {
    Point from = (corners.back() + corners.front()) * 0.5;
    cairo_move_to(cr_.get(), from.x, from.y);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point to = (corners[i] + corners[(i + 1) % corners.size()]) * 0.5;
        const Point a = from * 0.3 + corners[i] * 0.7;
        const Point b = to * 0.3 + corners[i] * 0.7;
        cairo_curve_to(cr_.get(), a.x, a.y, b.x, b.y, to.x, to.y);
        from = to;
    }
    // Y grows downwards, so the smallest y is the highest corner.
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &Point::y);
    fillWith(cairo_pattern_create_linear(0, highest.y, 0, lowest.y), {{0, top}, {1, bottom}});
}

void Tile::glow(Point at, double radius, Colour colour) {
    if (radius < 0.1) return;
    cairo_arc(cr_.get(), at.x, at.y, radius, 0, turn);
    fillWith(
        cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius),
        {{0, colour}, {0.2, colour * 0.85}, {0.45, colour * 0.42}, {0.72, colour * 0.11}, {1, colour * 0}});
}

void Tile::ring(Point at, double radius, double width, Colour colour) {
    if (radius < 0.1 || width < 0.1) return;
    cairo_arc(cr_.get(), at.x, at.y, radius, 0, turn);
    // The gradient spans only the band: radius 10 and width 4 run from 6 to 10, brightest at 9.2.
    // Inside the inner circle cairo repeats the first stop, which is transparent, so the filled
    // disc keeps its hole.
    fillWith(cairo_pattern_create_radial(at.x, at.y, std::max(0.0, radius - width), at.x, at.y, radius),
             {{0, colour * 0},
              {0.5, colour * 0.3},
              {0.8, mix(colour, white * colour.alpha, 0.6)},
              {1, colour * 0}});
}

void Tile::sparkle(Point at, double radius, double angle, Colour colour) {
    if (radius < 0.3) return;
    glow(at, radius * 0.9, colour * 0.7);
    const auto glint = [&](double size, double turned, Colour paint) {
        const auto tip = [&](int i) { return at + polar(size, turned + i / 4.0); };
        cairo_move_to(cr_.get(), tip(0).x, tip(0).y);
        for (int i = 0; i < 4; ++i) {
            const Point waist = at + polar(size * 0.16, turned + (i + 0.5) / 4);
            // Both control points sit on the waist, close to the centre, which pulls each side
            // inwards between two tips.
            cairo_curve_to(cr_.get(), waist.x, waist.y, waist.x, waist.y, tip(i + 1).x, tip(i + 1).y);
        }
        use(paint);
        cairo_fill(cr_.get());
    };
    glint(radius, angle, colour);
    glint(radius * 0.68, angle, white * colour.alpha);
}

void Tile::star(Point at, double radius, double angle, int points, double waist, Colour colour) {
    std::vector<Point> corners;
    // Even steps are tips and odd ones are waists, so 5 points give 10 corners, a tenth of a turn
    // apart.
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(at + polar(i % 2 ? radius * waist : radius, angle + i / (2.0 * points)));
    }
    polygon(corners, colour);
}

void Tile::ribbon(const std::function<Point(double)>& course, double width, double belly, Colour colour) {
    constexpr int steps = 48;
    std::vector<Point> outline;
    // Walks one side from s = 1 back to 0 and the other from 0 towards 1, which makes a single
    // closed outline.
    for (int i = -steps; i < steps; ++i) {
        const double s = std::abs(i) / double{steps};
        // The direction comes from two nearby points on the course, clamped so that it is never
        // asked for anything outside 0 to 1.
        const double heading = (course(std::min(1.0, s + 0.01)) - course(std::max(0.0, s - 0.01))).angle();
        // Maps the belly to 0.5, where arch peaks, and both ends to 0, where the sides meet. With
        // a belly of 0.8, s = 0.4 gives arch(0.25), about 0.71 of the width. The belly must stay
        // below 1.
        const double fullness = arch(s < belly ? s / belly / 2 : (1 - s) / (1 - belly) / 2);
        outline.push_back(course(s) + polar(width / 2 * fullness, heading + (i < 0 ? 0.25 : -0.25)));
    }
    polygon(outline, colour);
}

void Tile::streak(Point tail, Point head, double width, Colour colour) {
    // A short streak thins out too, or it would end up lying crosswise.
    const double thinned = std::min(width, (head - tail).length() / 2);
    ribbon([&](double s) { return tail + (head - tail) * s; }, thinned, 0.8, colour);
}

void Tile::shade(const std::function<Colour(Point)>& colourAt) {
    Bitmap layer(bitmap_.width, bitmap_.height);
    const double centre = (layer.width - 1) / 2.0;
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            // Pixels become units from the centre: in a tile 256 pixels wide, x = 0 is -63.75. The
            // transform set by `placed` has no effect here, since overlay resets it.
            layer.at(x, y) = premultiply(colourAt(Point{x - centre, y - centre} * (1.0 / pixelsPerUnit)));
        }
    }
    overlay(layer, CAIRO_OPERATOR_OVER);
}

void Tile::bloom(double reach, Colour colour) {
    // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
    // Drawing inside `faded` reaches the bitmap only when its group ends.
    cairo_surface_flush(cairo_get_target(cr_.get()));
    std::vector<double> cover;
    // Only the alpha byte counts, so the halo takes the shape of the picture but none of its
    // colours.
    for (const Pixel pixel : bitmap_.pixels) cover.push_back((pixel >> 24) / 255.0);
    const int pixels = static_cast<int>(reach * pixelsPerUnit);
    cover = blurAndTranspose(blurAndTranspose(cover, bitmap_.width, pixels), bitmap_.width, pixels);

    Bitmap layer(bitmap_.width, bitmap_.height);
    std::ranges::transform(cover, layer.pixels.begin(),
                           [&](double share) { return premultiply(colour * share); });
    overlay(layer, CAIRO_OPERATOR_DEST_OVER);
}

void Tile::use(Colour colour) {
    cairo_set_source_rgba(cr_.get(), colour.red, colour.green, colour.blue, colour.alpha);
}

// Takes over the gradient: the context holds its own reference once it is the source, and the
// caller's is released here. Callers pass a fresh pattern and a finished path.
void Tile::fillWith(cairo_pattern_t* gradient, std::initializer_list<Stop> stops) {
    for (const auto& [offset, colour] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, offset, colour.red, colour.green, colour.blue,
                                          colour.alpha);
    }
    cairo_set_source(cr_.get(), gradient);
    cairo_fill(cr_.get());
    cairo_pattern_destroy(gradient);
}

void Tile::trace(const std::vector<Point>& points) {
    // With no current point, the first cairo_line_to only moves there, so the path must be empty
    // beforehand.
    for (const Point point : points) cairo_line_to(cr_.get(), point.x, point.y);
}

void Tile::overlay(const Bitmap& layer, cairo_operator_t how) {
    cairo_save(cr_.get());
    // The layer is in bitmap pixels, so units and centring must not apply to it. The restore
    // brings back both the matrix and the operator.
    cairo_identity_matrix(cr_.get());
    cairo_set_operator(cr_.get(), how);
    cairo_set_source_surface(cr_.get(), layer.surface().get(), 0, 0);
    cairo_paint(cr_.get());
    cairo_restore(cr_.get());
}

}  // namespace bake::sheets
