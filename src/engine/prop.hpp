#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/action.hpp"
#include "engine/deck.hpp"

namespace engine {

class Engine;
class Layer;

/// Something placed in a layer's world. Always owned through `shared_ptr`; its layer is one of the owners.
class Prop : public Disposable, public std::enable_shared_from_this<Prop> {
public:
    explicit Prop(Engine& engine);
    ~Prop() override;

    Vec2 getLoc() const { return loc_; }
    void setLoc(Vec2 loc) { loc_ = loc; }
    float getRot() const { return rot_; }
    void setRot(float degrees) { rot_ = degrees; }
    Vec2 getScl() const { return scl_; }
    void setScl(Vec2 scl) { scl_ = scl; }
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }
    virtual bool getVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    const std::shared_ptr<Deck>& getDeck() const { return deck_; }
    void setDeck(std::shared_ptr<Deck> deck) { deck_ = std::move(deck); }
    void setBlendMode(Blend blend) { blend_ = blend; }
    /// Draws only inside this rectangle of the layer's world.
    void setScissorRect(std::optional<Rect> rect) { scissor_ = rect; }
    /// From now on the location counts from the leader's. An empty pointer cuts the link.
    void linkLoc(std::weak_ptr<const Prop> leader) { leader_ = std::move(leader); }

    /// Lower draws first. A prop without a priority draws above 100 and below 1000.
    std::optional<int> getPriority() const { return priority_; }
    virtual void setPriority(std::optional<int> priority);

    Layer* layer() const { return layer_; }
    /// Moves the prop to the end of a layer, or out of any. The old layer may have been its last owner.
    virtual void setLayer(Layer* layer);

    /// Transform, colour and visibility, with those of the parents.
    Affine worldTransform() const;
    Color worldColor() const;
    bool isShown() const;
    const Prop* transformParent() const { return parent_; }

    /// In the prop's own units, before scale and rotation.
    virtual std::optional<Rect> bounds() const;
    bool inside(Vec2 worldPoint) const;
    /// A prop that only shades what lies under it, such as a dimming overlay, is never the prop at a point,
    /// so the buttons beneath it still hear their touches.
    void setPickable(bool pickable) { pickable_ = pickable; }
    bool isPickable() const { return pickable_; }

    /// Where this prop's own animations and timers run. It ends when the prop is disposed or destroyed.
    Scope& scope() { return scope_; }

    /// Ends the prop's scope and takes it out of its layer.
    void dispose() override;

protected:
    /// Not owning: whoever sets a parent clears it before that parent goes.
    void setTransformParent(const Prop* parent) { parent_ = parent; }
    virtual void draw(DrawList& list, const Pen& pen) const;

private:
    friend class Layer;

    Engine& engine_;
    Vec2 loc_;
    float rot_ = 0;
    Vec2 scl_{1, 1};
    Color color_;
    bool visible_ = true;
    bool pickable_ = true;
    int index_ = 1;
    std::shared_ptr<Deck> deck_;
    Blend blend_;
    std::optional<Rect> scissor_;
    std::optional<int> priority_;
    std::weak_ptr<const Prop> leader_;
    const Prop* parent_ = nullptr;
    Layer* layer_ = nullptr;
    std::uint64_t insertion_ = 0;
    Scope scope_;
};

}  // namespace engine
