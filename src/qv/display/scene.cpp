/*
 * Passes lifecycle, input and visibility changes on to the scene's handler and listeners.
 * Lifecycle hooks reach the handler first, input reaches the listeners first. Once `isDestroyed_`
 * is set, later hooks and input no longer reach the handler. Changes to visibility or children ask
 * the scene manager to update rendering.
 */
#include "qv/display/scene.hpp"

#include <utility>

#include "qv/display/layer.hpp"
#include "qv/kit.hpp"

namespace qv {
namespace {

// Flattens nested groups depth first, keeping child order. A layer is taken whole and not searched
// further, and other objects are passed over.
void collectLayers(const Group& group, std::vector<std::shared_ptr<Layer>>& layers) {
    for (const auto& child : group.getChildren()) {
        if (auto layer = std::dynamic_pointer_cast<Layer>(child)) {
            layers.push_back(std::move(layer));
        } else if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            collectLayers(*inner, layers);
        }
    }
}

}  // namespace

Scene::Scene(Kit& kit) : Group(kit) {
    Group::setSize(kit.engine.window.screenSize);
}

void Scene::notify(void (SceneHandler::*hook)(), const engine::EventType<>& type) {
    if (isDestroyed_) return;  // an earlier hook may have closed the scene
    ((*sceneHandler).*hook)();
    dispatchEvent(type);
}

void Scene::onCreate(const OpenParams& params) {
    // The scene has no size while the handler builds it. Scale is then set to 1, which overwrites
    // any scale the handler gave the scene.
    setScl({0, 0});
    sceneHandler->onCreate(params);
    setScl({1, 1});
    CreateEvent event{{}, params};
    dispatchEvent(EVENT_CREATE, event);
}

void Scene::onDestroy() {
    // The flag is set before the handler runs, so a handler that closes the scene again from its
    // own `onDestroy` returns here. Disposal comes last, while handler and listeners can still use
    // the children.
    if (std::exchange(isDestroyed_, true)) return;
    sceneHandler->onDestroy();
    dispatchEvent(EVENT_DESTROY);
    dispose();
}

void Scene::onKey(engine::KeyEvent event) {
    dispatchEvent(event);
    if (event.stopped || isDestroyed_) return;
    if (event.type == engine::EVENT_KEY_DOWN.name) sceneHandler->onKeyDown(event);
    if (event.type == engine::EVENT_KEY_UP.name) sceneHandler->onKeyUp(event);
}

void Scene::onTouch(engine::TouchEvent event) {
    // Dispatching may change the target, so the handler is given the one the touch arrived with.
    auto* const target = event.target;
    dispatchEvent(event);
    event.target = target;
    if ((event.stopped && !sensitiveTouch_) || isDestroyed_) return;
    if (event.type == engine::EVENT_TOUCH_DOWN.name) sceneHandler->onTouchDown(event);
    if (event.type == engine::EVENT_TOUCH_MOVE.name) sceneHandler->onTouchMove(event);
    if (event.type == engine::EVENT_TOUCH_UP.name) sceneHandler->onTouchUp(event);
    if (event.type == engine::EVENT_TOUCH_CANCEL.name) sceneHandler->onTouchCancel(event);
}

void Scene::setVisible(bool visible) {
    // Set before the manager is told, because `getVisible` reads this flag.
    isListed_ = visible;
    kit().sceneManager.updateRender();
    sceneHandler->onVisible(visible);
}

std::vector<std::shared_ptr<Layer>> Scene::getRenderTable() {
    std::vector<std::shared_ptr<Layer>> layers;
    collectLayers(*this, layers);
    // Runs after the layers are collected, so a layer added in this hook is not in the table being
    // returned.
    sceneHandler->onRender();
    return layers;
}

void Scene::orderToFront() {
    kit().sceneManager.orderToFront(this);
}

void Scene::orderToBack() {
    kit().sceneManager.orderToBack(this);
}

void Scene::childrenChanged() {
    kit().sceneManager.updateRender();
}

}  // namespace qv
