/*
 * Places a prop in the world and in its layer. Transform, colour and visibility are worked out
 * anew at each call by climbing the chain of parents, so a parent's change shows at once and the
 * chain must not form a loop.
 */
#include "engine/prop.hpp"

#include "engine/engine.hpp"
#include "engine/layer.hpp"

namespace engine {

Prop::Prop(Engine& engine) : engine_(engine), scope_(engine.actions) {
    ++engine_.propCount_;
}

Prop::~Prop() {
    --engine_.propCount_;
}

void Prop::setPriority(std::optional<int> priority) {
    if (priority == priority_) return;
    priority_ = priority;
    if (layer_) layer_->isSorted_ = false;
}

void Prop::setLayer(Layer* layer) {
    if (layer == layer_) return;
    // Holds the prop between leaving one layer and entering the next.
    const auto self = shared_from_this();
    if (layer_) layer_->remove(*this);
    if (layer) layer->insert(self);
}

Affine Prop::worldTransform() const {
    Affine local = Affine::of(loc_, rot_, scl_);
    // Adds the leader's own location, not its world position. A leader that is gone adds nothing.
    if (const auto leader = leader_.lock()) local.origin = local.origin + leader->getLoc();
    return parent_ ? parent_->worldTransform() * local : local;
}

Color Prop::worldColor() const {
    return parent_ ? parent_->worldColor() * color_ : color_;
}

bool Prop::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

std::optional<Rect> Prop::bounds() const {
    return deck_ ? deck_->bounds(index_) : std::nullopt;
}

bool Prop::inside(Vec2 worldPoint) const {
    const auto box = bounds();
    if (!box) return false;
    const Affine transform = worldTransform();
    // A scale of 0 has no inverse, so such a prop contains no point.
    return transform.determinant() != 0 && box->contains(transform.unapply(worldPoint));
}

void Prop::dispose() {
    const auto self = shared_from_this();
    scope_.clear();
    setLayer(nullptr);
}

void Prop::draw(DrawList& list, const Pen& pen) const {
    if (deck_) deck_->draw(list, pen, index_);
}

}  // namespace engine
