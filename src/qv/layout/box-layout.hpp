#pragma once

#include "qv/display/text-label.hpp"
#include "qv/gui/component.hpp"

namespace qv {

class BaseLayout {
public:
    virtual ~BaseLayout() = default;

    /// Places the component's children and may resize it. Its own position is left alone.
    virtual void update(Component& /*component*/) const {}
    virtual Vec2 getLayoutSize(const Group::Children& /*children*/) const { return {}; }
};

/// A column or a row in a box centred on the component's origin. Content that is larger than the box
/// reaches beyond it to the right and downward. Children are measured as they show, with their scale.
class BoxLayout : public BaseLayout {
public:
    enum Direction { DIRECTION_VERTICAL, DIRECTION_HORIZOTAL };

    struct Padding {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// A side that is not given keeps its padding.
    struct PaddingChange {
        std::optional<float> left, top, right, bottom;
    };

    struct Params {
        Align align;
        Padding padding;
        Vec2 gap{5, 5};
        Vec2 size;  ///< Of the box.
    };

    explicit BoxLayout(const Params& params, Direction direction = DIRECTION_VERTICAL)
        : params_(params), direction_(direction) {}

    Align getAlign() const { return params_.align; }
    void setAlign(Align align) { params_.align = align; }
    Padding getPadding() const { return params_.padding; }
    void setPadding(const PaddingChange& change);
    Vec2 getGap() const { return params_.gap; }
    void setGap(Vec2 gap) { params_.gap = gap; }
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    void update(Component& component) const override;
    Vec2 getLayoutSize(const Group::Children& children) const override {
        return measure(children, direction_);
    }
    Vec2 getVerticalLayoutSize(const Group::Children& children) const {
        return measure(children, DIRECTION_VERTICAL);
    }
    Vec2 getHorizotalLayoutSize(const Group::Children& children) const {
        return measure(children, DIRECTION_HORIZOTAL);
    }

    /// Where a child's left or top edge goes.
    float getChildX(float componentWidth, float childWidth) const;
    float getChildY(float componentHeight, float childHeight) const;

private:
    Vec2 measure(const Group::Children& children, Direction direction) const;

    Params params_;
    Direction direction_;
};

struct VBoxLayout : BoxLayout {
    explicit VBoxLayout(const Params& params) : BoxLayout(params, DIRECTION_VERTICAL) {}
};

struct HBoxLayout : BoxLayout {
    explicit HBoxLayout(const Params& params) : BoxLayout(params, DIRECTION_HORIZOTAL) {}
};

}  // namespace qv
