#include "engine/draw-list.hpp"

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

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
    if (points.size() < 3 || pen.color == TRANSPARENT) return;

    const bool continues = !batches_.empty() && batches_.back().texture == texture &&
                           batches_.back().blend == pen.blend && batches_.back().clip == pen.clip;
    if (!continues) {
        batches_.push_back({.texture = texture,
                            .blend = pen.blend,
                            .clip = pen.clip,
                            .firstVertex = static_cast<int>(vertices_.size()),
                            .firstIndex = static_cast<int>(indices_.size())});
    }
    Batch& batch = batches_.back();

    const std::array color{toByte(pen.color.r), toByte(pen.color.g), toByte(pen.color.b),
                           toByte(pen.color.a)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        vertices_.push_back({pen.toScreen(points[i]), color, uv.empty() ? Vec2{} : uv[i]});
    }
    const int hub = batch.vertexCount;
    const int count = static_cast<int>(points.size());
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {hub, hub + i, hub + i + 1});
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

}  // namespace engine
