/*
 * Ties an engine prop into a tree of groups and layers and tests it for hits. Joining and leaving
 * the tree go through the parent's addChild and removeChild.
 */
#include "qv/display/display-object.hpp"

#include <stdexcept>

#include "qv/display/group.hpp"
#include "qv/display/layer.hpp"
#include "qv/kit.hpp"

namespace qv {

DisplayObject::DisplayObject(Kit& kit) : VEXOPropUtil(kit.engine), kit_(kit) {}

std::shared_ptr<DisplayObject> DisplayObject::create(Kit& kit, std::shared_ptr<engine::Deck> deck,
                                                     Layer* layer) {
    auto object = std::make_shared<DisplayObject>(kit);
    object->setDeck(std::move(deck));
    object->setLayer(layer);
    return object;
}

void DisplayObject::setParent(Group* parent) {
    if (parent) {
        parent->addChild(self());
    } else if (parent_) {
        parent_->removeChild(*this);
    }
}

// An object without a parent is at level 1, and its child at level 2.
int DisplayObject::getNestLevel() const {
    return parent_ ? parent_->getNestLevel() + 1 : 1;
}

Layer* DisplayObject::getLayer() {
    return dynamic_cast<Layer*>(layer());
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Carries the other's corners into world space: a location of 10 and a world origin of 110
    // give a shift of 100. Only those four corners are tested.
    const Vec2 shift = other.worldTransform().origin - other.getLoc();
    return std::ranges::any_of(engine::Quad::corners(other.edges()),
                               [&](Vec2 corner) { return inside(corner + shift); });
}

bool DisplayObject::hitTestScreen(Vec2 screenPoint) const {
    if (!layer()) throw std::logic_error("hitTestScreen needs a layer");
    return hitTestWorld(layer()->screenToWorld(screenPoint));
}

void DisplayObject::dispose() {
    // The parent may hold the last reference, so leaving it could destroy this object before
    // Prop::dispose() runs.
    const auto keepAlive = self();
    clearEventListeners();
    if (parent_) parent_->removeChild(*this);
    Prop::dispose();
}

}  // namespace qv
