#pragma once

#include "qv/display/layer.hpp"
#include "qv/display/scene-animation.hpp"
#include "qv/factory/scene-factory.hpp"
#include "zbt/zbt-list.hpp"

namespace qv {

struct CloseParams {
    std::string animation;                  ///< A name of `SceneAnimation`; an unknown one closes at once.
    SceneAnimation::Transition transition;  ///< In place of a name.
    std::optional<double> sec;
    std::optional<std::string> closingScene;  ///< A path; the current scene if absent.
    engine::Callback onCloseComplete;
};

/// The stack of open scenes. It builds the render list and hands input and frames to the top scene.
class SceneManager {
public:
    using Layers = zbt::ZBTList<std::shared_ptr<Layer>>;

    explicit SceneManager(Kit& kit);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    SceneAnimation sceneAnimation;

    SceneFactory& getSceneFactory() { return *factory_; }
    void setSceneFactory(std::unique_ptr<SceneFactory> factory);

    /// Opens a scene above the current one. Null if it is open already or a transition is running.
    std::shared_ptr<Scene> openScene(std::string_view path, OpenParams params = {});
    /// The same, but the new scene replaces the current one.
    std::shared_ptr<Scene> openNextScene(std::string_view path, OpenParams params = {});
    /// Returns the scene below the one that closes, if that one is current.
    std::shared_ptr<Scene> closeScene(CloseParams params = {});
    /// Destroys every scene, top first. For shutting down.
    void destroyAllScenes();

    Scene* getCurrentScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    /// Bottom first.
    const std::vector<std::shared_ptr<Scene>>& getScenes() const { return scenes_; }
    int getScenesCount() const { return static_cast<int>(scenes_.size()); }
    Scene* findSceneByName(std::string_view path) const;
    bool isTransitioning() const { return transition_.isActive(); }

    void orderToFront(Scene* scene) { reorder(scene, true); }
    void orderToBack(Scene* scene) { reorder(scene, false); }
    void orderToFront(std::string_view path) { orderToFront(findSceneByName(path)); }
    void orderToBack(std::string_view path) { orderToBack(findSceneByName(path)); }

    void updateRender() { needsRenderUpdate_ = true; }
    void forceUpdateRender();

    /// Front layers draw above every scene, and only there. Adding answers whether the layer was new;
    /// removing answers its former place, counted from 1, or 0.
    bool addFrontLayer(const std::shared_ptr<Layer>& layer) { return add(frontLayers_, layer); }
    int removeFrontLayer(const std::shared_ptr<Layer>& layer) { return remove(frontLayers_, layer); }
    const Layers& getFrontLayers() const { return frontLayers_; }
    int getFrontLayerSize() const { return frontLayers_.length(); }
    Layer* getFrontLayerAt(int i) const { return at(frontLayers_, i); }
    Layer* getFrontLayer() const { return getFrontLayerAt(getFrontLayerSize()); }

    bool addBackgroundLayer(const std::shared_ptr<Layer>& layer) { return add(backgroundLayers_, layer); }
    int removeBackgroundLayer(const std::shared_ptr<Layer>& layer) {
        return remove(backgroundLayers_, layer);
    }
    const Layers& getBackgroundLayers() const { return backgroundLayers_; }
    int getBackgroundLayerSize() const { return backgroundLayers_.length(); }
    Layer* getBackgroundLayerAt(int i) const { return at(backgroundLayers_, i); }

private:
    bool refuses(std::string_view operation) const;
    void destroy(const std::shared_ptr<Scene>& scene);
    void reorder(Scene* scene, bool toFront);
    void onEnterFrame();
    Scene* listeningScene() const { return isTransitioning() ? nullptr : getCurrentScene(); }
    bool add(Layers& layers, const std::shared_ptr<Layer>& layer);
    int remove(Layers& layers, const std::shared_ptr<Layer>& layer);
    static Layer* at(const Layers& layers, int i);

    engine::Engine& engine_;
    std::unique_ptr<SceneFactory> factory_;
    // Before the scenes, whose layers take themselves off these lists as they go.
    Layers backgroundLayers_;
    Layers frontLayers_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    /// Destroyed scenes wait here for the end of the frame: their code may be what closed them.
    std::vector<std::shared_ptr<Scene>> retired_;
    bool needsRenderUpdate_ = false;
    engine::ActionHandle transition_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Scope scope_;
};

}  // namespace qv
