#pragma once

#include "engine/prop.hpp"

namespace qv {

using engine::Color;
using engine::Vec2;

/// Positions, sizes and colours in the kit's terms: a position is a centre, the top edge has the smaller
/// y, and a size is taken before scale and rotation.
class VEXOPropUtil : public engine::Prop {
public:
    using Prop::Prop;

    Vec2 getPos() const { return getLoc(); }
    void setPos(Vec2 center) { setLoc(center); }
    Vec2 getCenterPos() const { return getLoc(); }
    void setCenterPos(Vec2 center) { setLoc(center); }
    /// Kept for the caller; drawing order is by priority.
    float getPosZ() const { return z_; }
    void setPosZ(float z) { z_ = z; }

    virtual Vec2 getSize() const { return bounds().value_or(engine::Rect{}).size(); }
    float getWidth() const { return getSize().x; }
    float getHeight() const { return getSize().y; }

    float getLeft() const { return edges().min.x; }
    float getTop() const { return edges().min.y; }
    float getRight() const { return edges().max.x; }
    float getBottom() const { return edges().max.y; }
    void setLeft(float left) { setLoc({left + getWidth() / 2, getLoc().y}); }
    void setTop(float top) { setLoc({getLoc().x, top + getHeight() / 2}); }
    void setRight(float right) { setLeft(right - getWidth()); }
    void setBottom(float bottom) { setTop(bottom - getHeight()); }

    float getRed() const { return getColor().r; }
    float getGreen() const { return getColor().g; }
    float getBlue() const { return getColor().b; }
    float getAlpha() const { return getColor().a; }
    void setRed(float value) { setChannel(&Color::r, value); }
    void setGreen(float value) { setChannel(&Color::g, value); }
    void setBlue(float value) { setChannel(&Color::b, value); }
    void setAlpha(float value) { setChannel(&Color::a, value); }
    /// Red, green and blue from 0 to 255; alpha from 0 to 1.
    void setRGB(float r, float g, float b) { setRGBA(r, g, b); }
    void setRGBA(float r, float g, float b, std::optional<float> a = {}) {
        setColor({r / 255, g / 255, b / 255, a.value_or(getAlpha())});
    }

protected:
    virtual engine::Rect edges() const { return {getLoc() - getSize() / 2, getLoc() + getSize() / 2}; }

private:
    void setChannel(float Color::*channel, float value) {
        Color color = getColor();
        color.*channel = value;
        setColor(color);
    }

    float z_ = 0;
};

}  // namespace qv
