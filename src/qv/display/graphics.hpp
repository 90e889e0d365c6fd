/*
 * Draws filled shapes by keeping a shape deck of its own and showing it as the object's deck.
 * Drawing calls and colour changes go straight to that deck.
 */
#pragma once

#include "qv/display/display-object.hpp"

namespace qv {

/// Filled vector shapes in a box centred on the object's position.
class Graphics : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    static std::shared_ptr<Graphics> create(Kit& kit, Vec2 size, engine::Layer* layer = nullptr) {
        auto graphics = std::make_shared<Graphics>(kit);
        // The object and `shapes_` share one deck, so later drawing calls need no second
        // `setDeck`.
        graphics->setDeck(graphics->shapes_);
        graphics->setArea(engine::Rect::centered(size));
        graphics->setLayer(layer);
        return graphics;
    }

    void setArea(const engine::Rect& area) { shapes_->area = area; }
    void setPenColor(Color color) { shapes_->penColor = color; }
    void clear() { shapes_->clear(); }
    /// Fills the whole box.
    void fillRect() { shapes_->fillRect(); }
    // The points are taken by value and moved on, so a caller can hand over a temporary list
    // without a copy.
    void fillFan(std::vector<Vec2> points) { shapes_->fillFan(std::move(points)); }

private:
    std::shared_ptr<engine::ShapeDeck> shapes_ = std::make_shared<engine::ShapeDeck>(engine::Rect{});
};

}  // namespace qv
