/*
 * Joins two roles: a display object that a scene can hold, and an engine layer that holds props.
 * Touch runs through a processor made when touch is first enabled and fed by the current scene, so
 * changing the scene also changes the processor's source.
 */
#include "qv/display/layer.hpp"

#include "qv/display/scene.hpp"
#include "qv/gui/button2.hpp"
#include "qv/kit.hpp"

namespace qv {

Layer::Layer(Kit& kit) : DisplayObject(kit), engine::Layer(*this, kit.engine.window.screenSize) {
    DisplayObject::setTouchEnabled(false);
    setViewSize(kit.engine.window.viewSize);
}

std::shared_ptr<Layer> Layer::create(Kit& kit, const Params& params) {
    auto layer = std::make_shared<Layer>(kit);
    layer->setScene(params.scene);
    layer->setTouchEnabled(params.touchEnabled);
    return layer;
}

void Layer::setViewSize(Vec2 size, bool custom) {
    viewSize_ = size;
    // At 2 world units per pixel, a custom size of 100 by 50 gives a viewport scale of 200 by
    // -100. Without `custom`, the size is stored but does not affect the scale.
    const Vec2 world = custom ? size * kit().zbt.worldUnitsPerPixel() : kit().zbt.worldSize();
    viewport.scale = {world.x, -world.y};
}

void Layer::setSize(Vec2 size, bool custom) {
    setScreenSize(size);
    setViewSize(size, custom);
}

Scene* Layer::getScene() const {
    return dynamic_cast<Scene*>(getParent());
}

void Layer::setScene(Scene* scene) {
    if (scene == getScene()) return;
    // The old scene may be the last owner, so the layer holds itself while it moves.
    const auto keepAlive = self();
    setParent(scene);
    if (touchProcessor_) touchProcessor_->setEventSource(scene);
}

void Layer::setProps(const std::vector<std::shared_ptr<engine::Prop>>& newProps) {
    while (!props().empty()) props().back()->setLayer(nullptr);
    for (const auto& prop : newProps) prop->setLayer(this);
}

void Layer::setTouchEnabled(bool enabled) {
    DisplayObject::setTouchEnabled(enabled);
    if (enabled && !touchProcessor_) {
        touchProcessor_ = std::make_shared<TouchProcessor>(*this);
        touchProcessor_->setEventSource(getScene());
    }
    // Turning touch off keeps the processor, so the layer does not lose its place in the touch
    // order.
    if (touchProcessor_) touchProcessor_->setEnabled(enabled);
}

void Layer::setTouchProcessor(std::shared_ptr<TouchProcessor> processor) {
    if (touchProcessor_) touchProcessor_->dispose();
    touchProcessor_ = std::move(processor);
}

void Layer::addButton(const std::shared_ptr<Button2>& button) {
    if (!button) return;
    if (!button->layer()) button->setLayer(this);
    buttons_.add(button);
}

void Layer::onTouchReleased() {
    // Entries are weak, so a button that has since been destroyed is skipped.
    buttons_.iterate([](int, const std::weak_ptr<Button2>& entry) {
        if (const auto button = entry.lock()) button->touchCancelHandler();
    });
}

void Layer::dispose() {
    // The manager's lists or the scene may hold the last reference, and the props and the
    // processor are still to be cleared.
    const auto keepAlive = self();
    kit().sceneManager.removeFrontLayer(self<Layer>());
    kit().sceneManager.removeBackgroundLayer(self<Layer>());
    DisplayObject::dispose();
    clear();
    setTouchProcessor(nullptr);
}

}  // namespace qv
