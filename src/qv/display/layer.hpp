#pragma once

#include "engine/layer.hpp"
#include "qv/display/display-object.hpp"
#include "qv/display/touch-processor.hpp"
#include "zbt/zbt-list.hpp"

namespace qv {

class Button2;
class Scene;

/// A world with its origin in the middle of the viewport, growing downward. The layer's own location
/// moves the viewport in screen pixels, and its own scale acts about the middle of the screen.
class Layer : public DisplayObject, public engine::Layer {
public:
    struct Params {
        Scene* scene = nullptr;
        bool touchEnabled = false;
    };

    explicit Layer(Kit& kit);

    static std::shared_ptr<Layer> create(Kit& kit, const Params& params);

    /// The viewport, in screen pixels.
    Vec2 getScreenSize() const { return viewport.size; }
    float getScreenWidth() const { return viewport.size.x; }
    float getScreenHeight() const { return viewport.size.y; }
    void setScreenSize(Vec2 size) { viewport.size = size; }
    void setScreenWidth(float width) { viewport.size.x = width; }
    void setScreenHeight(float height) { viewport.size.y = height; }

    Vec2 getViewSize() const { return viewSize_; }
    float getViewWidth() const { return viewSize_.x; }
    float getViewHeight() const { return viewSize_.y; }
    /// Every full-screen layer shows the same world, whatever size is given. With `custom`, the size is
    /// that of a smaller viewport, in pixels, which shows the world at the same density.
    void setViewSize(Vec2 size, bool custom = false);
    void setViewWidth(float width) { setViewSize({width, viewSize_.y}); }
    void setViewHeight(float height) { setViewSize({viewSize_.x, height}); }
    float getViewScale() const { return getScreenWidth() / getViewWidth(); }

    Vec2 getSize() const override { return getScreenSize(); }
    void setSize(Vec2 size, bool custom = false);
    void setOffset(Vec2 offset) { viewport.offset = offset; }
    std::shared_ptr<engine::Camera> createCamera() { return camera = std::make_shared<engine::Camera>(); }

    Layer* getLayer() override { return this; }
    Scene* getScene() const;
    void setScene(Scene* scene);
    /// Replaces what the layer holds.
    void setProps(const std::vector<std::shared_ptr<engine::Prop>>& newProps);

    /// Layers hear touches in the order in which they first had touch turned on.
    void setTouchEnabled(bool enabled) override;
    void setTouchProcessor(std::shared_ptr<TouchProcessor> processor);
    int getTouchCount() const { return touchCount_; }
    /// Registers a button to be released when the last finger lifts.
    void addButton(const std::shared_ptr<Button2>& button);
    void onTouchReleased();

    /// Leaves the scene and the front and background layers, and disposes every prop.
    void dispose() override;

private:
    friend class TouchProcessor;

    Vec2 viewSize_;
    std::shared_ptr<TouchProcessor> touchProcessor_;
    int touchCount_ = 0;
    zbt::ZBTList<std::weak_ptr<Button2>> buttons_;
};

}  // namespace qv
