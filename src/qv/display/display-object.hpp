#pragma once

#include <memory>
#include <string>

#include "engine/event.hpp"
#include "qv/util/vexo-prop-util.hpp"

namespace qv {

struct Kit;
class Group;
class Layer;

/// The base of everything the game draws. Made through each class's `create`, and owned by its layer,
/// its parent group and whoever else holds it.
class DisplayObject : public VEXOPropUtil, public engine::EventDispatcher {
public:
    explicit DisplayObject(Kit& kit);

    /// A bare object showing the first entry of a deck, at scale 1.
    static std::shared_ptr<DisplayObject> create(Kit& kit, std::shared_ptr<engine::Deck> deck,
                                                 Layer* layer = nullptr);

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Group* getParent() const { return parent_; }
    virtual void setParent(Group* parent);
    int getNestLevel() const;
    virtual Layer* getLayer();

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// Multiplies the present scale; `setScl` replaces it.
    virtual void setScale(Vec2 factor) { setScl(getScl() * factor); }
    void flipHorizontal() { setScl(getScl() * Vec2{-1, 1}); }
    void flipVertical() { setScl(getScl() * Vec2{1, -1}); }

    /// Whether a corner of the other object's box lies inside this one.
    bool hitTestObject(const DisplayObject& other) const;
    bool hitTestScreen(Vec2 screenPoint) const;
    virtual bool hitTestWorld(Vec2 worldPoint) const { return inside(worldPoint); }

    /// Ends its animations and listeners, and takes it out of its group and its layer.
    void dispose() override;

    template <class T = DisplayObject>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    Kit& kit() const { return kit_; }

private:
    friend class Group;

    Kit& kit_;
    std::string name_;
    Group* parent_ = nullptr;
    bool touchEnabled_ = true;
};

}  // namespace qv
