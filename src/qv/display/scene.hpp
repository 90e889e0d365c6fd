#pragma once

#include <any>

#include "engine/input.hpp"
#include "qv/display/group.hpp"

namespace qv {

class Scene;
class SceneHandler;

struct OpenParams {
    std::string animation;  ///< Kept on the scene; a scene always opens at once.
    std::any data;          ///< The scene module's own parameter record.
    bool currentClosing = false;
    std::function<std::shared_ptr<Scene>(Kit&)> sceneClass;  ///< Makes a subclass of `Scene`.
    std::shared_ptr<SceneHandler> handler;                   ///< Bound instead of the path's own.
    Scene* scene = nullptr;                                  ///< Filled in by the factory.

    /// The module's record, or its defaults when the opener gave none.
    template <class Record>
    Record get() const {
        return data.has_value() ? std::any_cast<Record>(data) : Record{};
    }
};

/// A scene module. Each opening makes a fresh one. After `onDestroy` it lives until the end of the frame,
/// so a handler may close its own scene and carry on; its timers belong in `scene->scope()`.
class SceneHandler {
public:
    virtual ~SceneHandler() = default;

    Scene* scene = nullptr;

    virtual void onCreate(const OpenParams& /*params*/) {}
    virtual void onStart() {}
    virtual void onResume() {}
    virtual void onPause() {}
    virtual void onStop() {}
    virtual void onDestroy() {}
    virtual void onEnterFrame() {}
    virtual void onKeyDown(const engine::KeyEvent& /*event*/) {}
    virtual void onKeyUp(const engine::KeyEvent& /*event*/) {}
    virtual void onTouchDown(const engine::TouchEvent& /*event*/) {}
    virtual void onTouchUp(const engine::TouchEvent& /*event*/) {}
    virtual void onTouchMove(const engine::TouchEvent& /*event*/) {}
    virtual void onTouchCancel(const engine::TouchEvent& /*event*/) {}
    virtual void onVisible(bool /*visible*/) {}
    virtual void onRender() {}
};

/// One screen or overlay: a group of layers, bound to its handler and named by its path.
class Scene : public Group {
public:
    struct CreateEvent : engine::Event {
        const OpenParams& data;
    };

    static constexpr engine::EventType<> EVENT_ENTER_FRAME{"enterFrame"};
    static constexpr engine::EventType<CreateEvent> EVENT_CREATE{"create"};
    static constexpr engine::EventType<> EVENT_START{"start"};
    static constexpr engine::EventType<> EVENT_RESUME{"resume"};
    static constexpr engine::EventType<> EVENT_PAUSE{"pause"};
    static constexpr engine::EventType<> EVENT_STOP{"stop"};
    static constexpr engine::EventType<> EVENT_DESTROY{"destroy"};

    explicit Scene(Kit& kit);

    std::shared_ptr<SceneHandler> sceneHandler = std::make_shared<SceneHandler>();
    std::string animation;

    void onCreate(const OpenParams& params);
    void onStart() { notify(&SceneHandler::onStart, EVENT_START); }
    void onResume() { notify(&SceneHandler::onResume, EVENT_RESUME); }
    void onPause() { notify(&SceneHandler::onPause, EVENT_PAUSE); }
    void onStop() { notify(&SceneHandler::onStop, EVENT_STOP); }
    void onEnterFrame() { notify(&SceneHandler::onEnterFrame, EVENT_ENTER_FRAME); }
    void onDestroy();

    /// Both go to the scene's listeners, and then to the handler unless one of them stopped the event.
    void onKey(engine::KeyEvent event);
    void onTouch(engine::TouchEvent event);
    /// With sensitive touch the handler hears every touch, also one that a button took.
    void enableSensitiveTouch(bool enable) { sensitiveTouch_ = enable; }

    /// Whether the scene is in the render list.
    bool getVisible() const override { return isListed_; }
    void setVisible(bool visible) override;
    std::vector<std::shared_ptr<Layer>> getRenderTable();

    void orderToFront();
    void orderToBack();

private:
    void notify(void (SceneHandler::*hook)(), const engine::EventType<>& type);
    void childrenChanged() override;

    bool isListed_ = true;
    bool sensitiveTouch_ = false;
    bool isDestroyed_ = false;
};

}  // namespace qv
