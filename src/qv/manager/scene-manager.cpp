/*
 * Runs a stack of scenes, with the current one at the end. Opening and closing call the scenes'
 * lifecycle methods in a fixed order and are refused during a transition. Input and frame events
 * go to whichever scene is listening at that moment. A destroyed scene leaves the stack at once
 * but stays in retired_ until the next frame begins, and that is also when a requested rebuild of
 * the render list takes place.
 */
#include "qv/manager/scene-manager.hpp"

#include <stdexcept>
#include <utility>

#include "qv/kit.hpp"

namespace qv {

SceneManager::SceneManager(Kit& kit)
    : engine_(kit.engine), factory_(std::make_unique<SceneFactory>(kit)), scope_(kit.engine.actions) {
    for (const auto& type : engine::TOUCH_EVENTS) {
        // The scene is looked up for each event, so input follows changes to the stack and is
        // dropped when no scene listens.
        subscriptions_.push_back(engine_.input.subscribe(type, [this](auto& event) {
            if (Scene* scene = listeningScene()) scene->onTouch(event);
        }));
    }
    for (const auto& type : {engine::EVENT_KEY_DOWN, engine::EVENT_KEY_UP}) {
        subscriptions_.push_back(engine_.input.subscribe(type, [this](auto& event) {
            if (Scene* scene = listeningScene()) scene->onKey(event);
        }));
    }
    subscriptions_.push_back(engine_.subscribe(engine::EVENT_ENTER_FRAME, [this](auto&) { onEnterFrame(); }));
}

void SceneManager::setSceneFactory(std::unique_ptr<SceneFactory> factory) {
    // openScene uses the factory without a check, so a null one is turned away here.
    if (!factory) throw std::invalid_argument("sceneFactory is nil!");
    factory_ = std::move(factory);
}

bool SceneManager::refuses(std::string_view operation) const {
    if (isTransitioning()) engine_.warn({"SceneManager", operation, "Scene transitioning!"});
    return isTransitioning();
}

std::shared_ptr<Scene> SceneManager::openScene(std::string_view path, OpenParams params) {
    if (refuses("openScene()") || findSceneByName(path)) return nullptr;

    // The lifts of the fingers that are down would go to the new scene, and leave buttons held for good.
    engine_.input.cancelAllTouches();
    const auto previous = scenes_.empty() ? nullptr : scenes_.back();
    const bool replaces = previous && params.currentClosing;
    if (previous) previous->onPause();
    if (replaces) previous->onStop();

    auto scene = factory_->createScene(path, params);
    scene->animation = params.animation;
    scene->onCreate(params);
    // The scene joins the stack only after onCreate, so findSceneByName cannot find it during that
    // call. A replaced scene is already stopped by now, but is destroyed only once its successor
    // is in place.
    scenes_.push_back(scene);
    if (replaces) destroy(previous);

    scene->onStart();
    scene->onResume();
    // Rebuilds the list now, so the new scene's layers need not wait for the next frame.
    forceUpdateRender();
    updateRender();
    return scene;
}

std::shared_ptr<Scene> SceneManager::openNextScene(std::string_view path, OpenParams params) {
    params.currentClosing = true;
    return openScene(path, std::move(params));
}

std::shared_ptr<Scene> SceneManager::closeScene(CloseParams params) {
    if (refuses("closeScene()")) return nullptr;
    Scene* const named = params.closingScene ? findSceneByName(*params.closingScene) : getCurrentScene();
    if (!named) return nullptr;

    const auto closing = named->self<Scene>();
    // Only closing the top scene uncovers another: with A, B and C open, closing C gives B, while
    // closing A gives null.
    auto next = named == getCurrentScene() && scenes_.size() > 1 ? scenes_[scenes_.size() - 2] : nullptr;
    closing->onStop();
    updateRender();

    // The callback runs last, when the closed scene is off the stack and the current one has
    // resumed. Capturing closing keeps that scene alive until then.
    const auto complete = [this, closing, onCloseComplete = std::move(params.onCloseComplete)] {
        destroy(closing);
        if (Scene* current = getCurrentScene()) current->onResume();
        if (onCloseComplete) onCloseComplete();
    };
    // A transition passed in wins over one found by the animation's name. The same completion is
    // registered for a dropped transition, so the closing scene is still destroyed then. With
    // neither, the close completes before this method returns.
    if (const auto transition =
            params.transition ? params.transition : SceneAnimation::find(params.animation)) {
        const double sec = params.sec.value_or(sceneAnimation.getDefaultSecond());
        // The transition plays on the top scene even when a scene below it is the one closing, as the
        // framework's always has. The game closes only its top scene with a transition, so it never shows.
        transition_ =
            transition(*getCurrentScene(), next.get(), sec).play(scope_, complete).whenDropped(complete);
    } else {
        if (next) SceneAnimation::show(*next);
        complete();
        SceneAnimation::removeDimmedLayer(getCurrentScene());
    }
    return next;
}

void SceneManager::destroy(const std::shared_ptr<Scene>& scene) {
    // The argument may refer to an element of scenes_ itself, as in destroyAllScenes, and erasing
    // would change it midway. The copy in retired_ is therefore made first and used for the
    // comparison. It also keeps the scene alive through onDestroy and for callers still running
    // inside it.
    retired_.push_back(scene);
    Scene& doomed = *scene;
    std::erase(scenes_, retired_.back());
    doomed.onDestroy();
    updateRender();
}

void SceneManager::destroyAllScenes() {
    // Running transitions are ended before the stack is emptied under them.
    scope_.clear();
    while (!scenes_.empty()) destroy(scenes_.back());
    retired_.clear();
}

Scene* SceneManager::findSceneByName(std::string_view path) const {
    const auto found = std::ranges::find(scenes_, path, &Scene::getName);
    return found == scenes_.end() ? nullptr : found->get();
}

void SceneManager::reorder(Scene* scene, bool toFront) {
    const auto found = std::ranges::find(scenes_, scene, &std::shared_ptr<Scene>::get);
    if (isTransitioning() || found == scenes_.end()) return;
    // The other scenes keep their order: from A, B, C, D, moving B to the front gives A, C, D, B,
    // and to the back B, A, C, D.
    if (toFront) {
        std::rotate(found, found + 1, scenes_.end());
    } else {
        std::rotate(scenes_.begin(), found, found + 1);
    }
    updateRender();
}

void SceneManager::forceUpdateRender() {
    auto& list = engine_.renderList;
    // Background layers come first, then the visible scenes from bottom to top, then the front
    // layers. A scene's layer that is also in one of the shared lists is skipped, so it is not
    // listed twice.
    list.assign(backgroundLayers_.begin(), backgroundLayers_.end());
    for (const auto& scene : scenes_) {
        if (!scene->getVisible()) continue;
        for (const auto& layer : scene->getRenderTable()) {
            if (frontLayers_.indexOf(layer) == 0 && backgroundLayers_.indexOf(layer) == 0)
                list.emplace_back(layer);
        }
    }
    list.insert(list.end(), frontLayers_.begin(), frontLayers_.end());
}

void SceneManager::onEnterFrame() {
    retired_.clear();
    // The flag is cleared before the rebuild, so a request made meanwhile is kept for the next
    // frame.
    if (std::exchange(needsRenderUpdate_, false)) forceUpdateRender();
    if (Scene* scene = listeningScene()) scene->onEnterFrame();
}

bool SceneManager::add(Layers& layers, const std::shared_ptr<Layer>& layer) {
    if (layers.indexOf(layer) != 0) return false;
    layers.add(layer);
    updateRender();
    return true;
}

int SceneManager::remove(Layers& layers, const std::shared_ptr<Layer>& layer) {
    // Positions count from 1, and 0 means that the layer was not listed.
    const int place = layers.indexOf(layer);
    layers.removeObjectAtIndex(place);
    updateRender();
    return place;
}

Layer* SceneManager::at(const Layers& layers, int i) {
    const auto* entry = layers.objectAtIndex(i);
    return entry ? entry->get() : nullptr;
}

}  // namespace qv
