/*
 * Keeps a component's touch rectangle, state and layout in step. `initComponent` has to run before
 * the first `setSize` or `setChildren`, since both use the rectangle it makes. A change of size,
 * children or layout only asks for a new arrangement, which runs on the next step unless
 * `updateComponent` is called sooner.
 */
#include "qv/gui/component.hpp"

#include "qv/kit.hpp"
#include "qv/layout/box-layout.hpp"

namespace qv {

void Component::initComponent() {
    touchRect_ = Graphics::create(kit(), getSize());
    addChild(touchRect_);
    addEventListener(EVENT_TOUCH_DOWN, [this](auto& event) { touchDownHandler(event); });
    addEventListener(EVENT_TOUCH_UP, [this](auto& event) { touchUpHandler(event); });
    addEventListener(EVENT_TOUCH_MOVE, [this](auto& event) { touchMoveHandler(event); });
    addEventListener(EVENT_TOUCH_CANCEL, [this](auto& event) { touchCancelHandler(event); });
}

void Component::setState(State state) {
    if (state == state_) return;
    const bool wasEnabled = isEnabled();
    state_ = state;
    dispatchEvent(EVENT_STATE_CHANGED);
    // Going from normal to selected fires the first event alone; going from selected to disabled
    // fires both.
    if (wasEnabled != isEnabled()) dispatchEvent(EVENT_ENABLED_CHANGED);
}

void Component::setSize(Vec2 size) {
    const bool changes = size != getSize();
    Group::setSize(size);
    // Done even for an unchanged size, since an overridden `touchArea` may depend on more than
    // that.
    touchRect_->setArea(touchArea());
    if (!changes) return;
    invalidateLayout();
    dispatchEvent(EVENT_RESIZE);
}

void Component::setChildren(const Children& children) {
    Children all{touchRect_};
    all.insert(all.end(), children.begin(), children.end());
    // A child that kept its old place in the layer would lie under the touch rectangle, out of reach.
    for (const auto& child : children) {
        if (layer()) child->setLayer(nullptr);
    }
    Group::setChildren(std::move(all));
}

Group::Children Component::getLayoutChildren() const {
    Children counted = getChildren();
    std::erase_if(counted, [this](const auto& child) {
        const auto* component = dynamic_cast<const Component*>(child.get());
        return child == touchRect_ || (component && !component->isIncludeLayout());
    });
    return counted;
}

void Component::setLayout(std::shared_ptr<const BaseLayout> layout) {
    layout_ = std::move(layout);
    invalidateLayout();
}

void Component::invalidateLayout() {
    // One pending request is enough: a resize and two new children in the same step lead to a
    // single layout.
    if (layout_ && !validation_.isActive()) validation_ = scope().nextStep([this] { updateComponent(); });
}

void Component::updateComponent() {
    updateLayout();
    // Stopped after the layout, so that a request raised by the layout's own changes is dropped
    // too, instead of running it again on the next step.
    validation_.stop();
}

void Component::updateLayout() {
    if (layout_) layout_->update(*this);
}

std::shared_ptr<View> View::create(Kit& kit, Scene& scene) {
    auto view = std::make_shared<View>(kit);
    view->initComponent();
    view->setSize(kit.zbt.worldSize());
    // The scene keeps the layer alive once the temporary pointer is gone.
    view->setLayer(Layer::create(kit, {.scene = &scene, .touchEnabled = true}).get());
    return view;
}

}  // namespace qv
