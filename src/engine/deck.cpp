/*
 * Turns a deck's contents into draw-list calls: a quad deck looks up one entry by its index, while
 * a shape deck ignores the index and adds each stored fan in insertion order.
 */
#include "engine/deck.hpp"

namespace engine {

const Quad* QuadDeck::find(int index) const {
    // The size is signed here, so 0 and negative indices fail before the cast. With 3 quads, 3
    // gives `quads[2]` and 4 gives null.
    return index >= 1 && index <= std::ssize(quads) ? &quads[static_cast<std::size_t>(index - 1)] : nullptr;
}

void QuadDeck::draw(DrawList& list, const Pen& pen, int index) const {
    const Quad* quad = find(index);
    if (quad && texture) list.addQuad(pen, texture.get(), *quad);
}

std::optional<Rect> QuadDeck::bounds(int index) const {
    const Quad* quad = find(index);
    return quad ? std::optional(quad->rect) : std::nullopt;
}

void ShapeDeck::fillRect() {
    const auto corners = Quad::corners(area);
    fillFan({corners.begin(), corners.end()});
}

void ShapeDeck::draw(DrawList& list, const Pen& pen, int /*index*/) const {
    for (const Shape& shape : shapes_) {
        Pen tinted = pen;
        tinted.color = pen.color * shape.color;
        list.addFan(tinted, shape.fan);
    }
}

}  // namespace engine
