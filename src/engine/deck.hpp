#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw-list.hpp"
#include "engine/texture.hpp"

namespace engine {

/// What a prop shows. One deck serves any number of props, each picking an entry by its index.
class Deck {
public:
    virtual ~Deck() = default;

    virtual void draw(DrawList& list, const Pen& pen, int index) const = 0;
    /// In the prop's own units; nothing for an entry that does not exist.
    virtual std::optional<Rect> bounds(int index) const = 0;
};

/// Textured quads, counted from 1. Without a texture it draws nothing.
class QuadDeck final : public Deck {
public:
    QuadDeck() = default;
    /// A deck of one quad showing the whole texture.
    QuadDeck(std::shared_ptr<Texture> picture, const Rect& rect)
        : texture(std::move(picture)), quads{Quad{.rect = rect}} {}

    std::shared_ptr<Texture> texture;
    std::vector<Quad> quads;

    void setRect(int index, const Rect& rect) { quads.at(static_cast<std::size_t>(index - 1)).rect = rect; }

    void draw(DrawList& list, const Pen& pen, int index) const override;
    std::optional<Rect> bounds(int index) const override;

private:
    const Quad* find(int index) const;
};

/// Filled vector shapes. With none it is an invisible area that can still be touched.
class ShapeDeck final : public Deck {
public:
    explicit ShapeDeck(const Rect& extent) : area(extent) {}

    Rect area;
    Color penColor;

    void clear() { shapes_.clear(); }
    void fillRect();
    void fillFan(std::vector<Vec2> points) { shapes_.push_back({penColor, std::move(points)}); }

    void draw(DrawList& list, const Pen& pen, int index) const override;
    std::optional<Rect> bounds(int /*index*/) const override { return area; }

private:
    struct Shape {
        Color color;
        std::vector<Vec2> fan;
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
