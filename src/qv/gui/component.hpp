#pragma once

#include "qv/display/graphics.hpp"
#include "qv/display/group.hpp"
#include "qv/display/touch-processor.hpp"

namespace qv {

class BaseLayout;
class Scene;

/// The base of buttons, scrollers and views: a group with an invisible touch rectangle of its own size, a
/// state, touch handlers, and a layout that runs again the frame after its children or size changed.
class Component : public Group {
public:
    enum State { STATE_NORMAL, STATE_SELECTED, STATE_OVER, STATE_DISABLED };

    static constexpr engine::EventType<> EVENT_RESIZE{"resize"};
    static constexpr engine::EventType<> EVENT_FOCUS_IN{"focusIn"};
    static constexpr engine::EventType<> EVENT_FOCUS_OUT{"focusOut"};
    static constexpr engine::EventType<> EVENT_ENABLED_CHANGED{"enabledChanged"};
    static constexpr engine::EventType<> EVENT_STATE_CHANGED{"stateChanged"};

    using Group::Group;

    State getState() const { return state_; }
    bool isEnabled() const { return state_ != STATE_DISABLED; }

    void setSize(Vec2 size) override;
    void setChildren(const Children& children);

    bool isIncludeLayout() const { return includeLayout_; }
    void setIncludeLayout(bool included) { includeLayout_ = included; }
    /// The children that a layout measures and moves.
    Children getLayoutChildren() const;
    const BaseLayout* getLayout() const { return layout_.get(); }
    void setLayout(std::shared_ptr<const BaseLayout> layout);
    /// Lays the children out now.
    void updateComponent();

protected:
    /// The second half of construction, once a `shared_ptr` owns the object.
    void initComponent();
    void setState(State state);
    virtual void updateLayout();
    virtual engine::Rect touchArea() const { return engine::Rect::centered(getSize()); }

    virtual void touchDownHandler(TouchEvent& /*event*/) {}
    virtual void touchUpHandler(TouchEvent& /*event*/) {}
    virtual void touchMoveHandler(TouchEvent& /*event*/) {}
    virtual void touchCancelHandler(TouchEvent& /*event*/) {}

private:
    void childrenChanged() override { invalidateLayout(); }
    void invalidateLayout();

    State state_ = STATE_NORMAL;
    bool includeLayout_ = true;
    std::shared_ptr<Graphics> touchRect_;
    std::shared_ptr<const BaseLayout> layout_;
    engine::ActionHandle validation_;
};

/// A component on a touch-enabled layer of its own. The scene owns that layer, and the layer the view.
class View : public Component {
public:
    using Component::Component;

    /// As large as the layer's world.
    static std::shared_ptr<View> create(Kit& kit, Scene& scene);
};

}  // namespace qv
