/*
 * Turns polygons into the vertices, fan indices and batches of one frame. Quads and fans both go
 * through `add`, which moves the corners to the screen, splits the polygon at the fade's rows if
 * the pen has a fade, and appends the pieces. For each piece `batchFor` has to run before the
 * vertices are pushed, since a new batch records the current array sizes, and `closeFan` after it,
 * since that advances the batch's counts.
 */
#include "engine/draw-list.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    // Clamping comes first, because a value outside 0 to 255 would not fit the byte.
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// A convex polygon's parts above and below a row, each convex and in the same turning order. A part with no
/// area is left empty; a corner on the row goes to both.
std::pair<std::vector<Vertex>, std::vector<Vertex>> cutAt(std::span<const Vertex> polygon, float row) {
    std::pair<std::vector<Vertex>, std::vector<Vertex>> parts;
    auto& [above, below] = parts;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        if (from.position.y <= row) above.push_back(from);
        if (from.position.y >= row) below.push_back(from);
        // Strict on both sides: an edge that merely touches the row adds no cut, as the corner on
        // the row has already gone to both parts.
        const bool crosses =
            (from.position.y < row && to.position.y > row) || (from.position.y > row && to.position.y < row);
        if (!crosses) continue;
        const float t = (row - from.position.y) / (to.position.y - from.position.y);
        // Copying the colour instead of mixing it is enough, because `add` gives all corners of a
        // polygon the same one.
        Vertex cut{lerp(from.position, to.position, t), from.color, lerp(from.uv, to.uv, t)};
        // Interpolation can round slightly off the row. The exact value lets `flat` and later cuts
        // recognise the corner as lying on it.
        cut.position.y = row;
        above.push_back(cut);
        below.push_back(cut);
    }
    const auto flat = [](const std::vector<Vertex>& part) {
        return std::ranges::all_of(
            part, [&](const Vertex& corner) { return corner.position.y == part.front().position.y; });
    };
    // A polygon that only touches the row with its top edge sends two corners here, which make no
    // triangle.
    if (above.size() < 3 || flat(above)) above.clear();
    if (below.size() < 3 || flat(below)) below.clear();
    return parts;
}

}  // namespace

float Fade::factor(float row) const {
    if (row <= start) return 1;
    if (row >= end) return 1 - depth;
    // From 100 to 200 with depth 1, row 150 gives 0.5. Equal `start` and `end` do not reach this
    // division, as one of the tests above has already returned.
    return 1 - depth * (row - start) / (end - start);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Pen& pen, const Texture* texture, const Quad& quad) {
    add(pen, texture, Quad::corners(quad.rect), quad.uv);
}

void DrawList::addFan(const Pen& pen, std::span<const Vec2> points) {
    add(pen, nullptr, points, {});
}

void DrawList::add(const Pen& pen, const Texture* texture, std::span<const Vec2> points,
                   std::span<const Vec2> uv) {
    // Only all four channels at 0 count as transparent. A colour with alpha 0 but some red still
    // adds light when premultiplied, so it is kept.
    if (points.size() < 3 || pen.color == TRANSPARENT) return;
    const std::array color{toByte(pen.color.r), toByte(pen.color.g), toByte(pen.color.b),
                           toByte(pen.color.a)};
    const auto corner = [&](std::size_t i) {
        return Vertex{pen.toScreen(points[i]), color, uv.empty() ? Vec2{} : uv[i]};
    };
    if (!pen.fade) {
        Batch& batch = batchFor(pen, texture);
        for (std::size_t i = 0; i < points.size(); ++i) vertices_.push_back(corner(i));
        closeFan(batch, static_cast<int>(points.size()));
        return;
    }

    // The fade is even between its two rows, so that a polygon cut at them carries it exactly in the
    // colours of its corners.
    const Fade& fade = *pen.fade;
    std::vector<Vertex> rest;
    for (std::size_t i = 0; i < points.size(); ++i) rest.push_back(corner(i));
    // Each pass emits the part above its row and carries the rest on; the infinite row takes
    // whatever remains. With a fade from 100 to 200, a quad from 50 to 250 becomes three pieces:
    // 50 to 100, 100 to 200 and 200 to 250.
    for (const float row : {fade.start, fade.end, std::numeric_limits<float>::infinity()}) {
        auto [above, below] = cutAt(rest, row);
        if (!above.empty()) {
            Batch& batch = batchFor(pen, texture);
            for (Vertex& faded : above) {
                const float factor = fade.factor(faded.position.y);
                for (std::uint8_t& channel : faded.color) {
                    channel = toByte(static_cast<float>(channel) / 255 * factor);
                }
                vertices_.push_back(faded);
            }
            closeFan(batch, static_cast<int>(above.size()));
        }
        if (below.empty()) break;
        rest = std::move(below);
    }
}

DrawList::Batch& DrawList::batchFor(const Pen& pen, const Texture* texture) {
    // Only the last batch is considered, since joining an earlier one would change the drawing
    // order. Textures A, B, A therefore make three batches.
    const bool continues = !batches_.empty() && batches_.back().texture == texture &&
                           batches_.back().blend == pen.blend && batches_.back().clip == pen.clip;
    if (!continues) {
        batches_.push_back({.texture = texture,
                            .blend = pen.blend,
                            .clip = pen.clip,
                            .firstVertex = static_cast<int>(vertices_.size()),
                            .firstIndex = static_cast<int>(indices_.size())});
    }
    return batches_.back();
}

void DrawList::closeFan(Batch& batch, int count) {
    // Indices are relative to the batch's first vertex, so the hub is the vertex count before this
    // fan. With 8 vertices already there, a fan of 4 adds 8, 9, 10 and 8, 10, 11.
    const int hub = batch.vertexCount;
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {hub, hub + i, hub + i + 1});
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

}  // namespace engine
