/*
 * Measures children and lines them up in a column or a row. The direction is turned into two
 * pointers to Vec2 members, one along the line and one across it, so the same code serves both.
 * update first grows the component to fit its content, then moves a running edge along the line
 * and aligns each child separately across it.
 */
#include "qv/layout/box-layout.hpp"

#include <stdexcept>

namespace qv {
namespace {

using Axis = float Vec2::*;

Axis along(BoxLayout::Direction direction) {
    return direction == BoxLayout::DIRECTION_VERTICAL ? &Vec2::y : &Vec2::x;
}

Axis across(BoxLayout::Direction direction) {
    return direction == BoxLayout::DIRECTION_VERTICAL ? &Vec2::x : &Vec2::y;
}

// The absolute value lets a mirrored child take up room too: a width of 30 at scale -2 counts as
// 60.
Vec2 shownSize(const DisplayObject& child) {
    return child.getSize() * Vec2{std::abs(child.getScl().x), std::abs(child.getScl().y)};
}

template <class Alignment>
float offset(Alignment alignment, float room, float paddingBefore, float paddingAfter) {
    // The cast needs the horizontal and vertical alignments to share the values of Justify. With
    // room 100 and paddings 10 and 20, the results are 10, floor(90 / 2) = 45 and 80.
    switch (static_cast<engine::Justify>(alignment)) {
        case engine::Justify::START: return paddingBefore;
        case engine::Justify::CENTER: return std::floor((room + paddingBefore - paddingAfter) / 2);
        case engine::Justify::END: return room - paddingAfter;
    }
    throw std::invalid_argument("Not found direction!");
}

}  // namespace

void BoxLayout::setPadding(const PaddingChange& change) {
    const Padding old = params_.padding;
    params_.padding = {change.left.value_or(old.left), change.top.value_or(old.top),
                       change.right.value_or(old.right), change.bottom.value_or(old.bottom)};
}

Vec2 BoxLayout::measure(const Group::Children& children, Direction direction) const {
    const Axis main = along(direction);
    const Axis cross = across(direction);
    const Padding& padding = params_.padding;
    Vec2 size{padding.left + padding.right, padding.top + padding.bottom};
    for (const auto& child : children) {
        size.*main += shownSize(*child).*main + params_.gap.*main;
        size.*cross = std::max(size.*cross, shownSize(*child).*cross);
    }
    // The loop adds a gap after each child, so the last one comes off: three children of 20 with
    // gaps of 5 take 70, plus padding.
    if (children.size() > 1) size.*main -= params_.gap.*main;
    return size;
}

float BoxLayout::getChildX(float componentWidth, float childWidth) const {
    // Half the box is subtracted, not half the component's width, so the origin stays at the box's
    // centre when content makes the component larger.
    return offset(params_.align.horizontal, componentWidth - childWidth, params_.padding.left,
                  params_.padding.right) -
           params_.size.x / 2;
}

float BoxLayout::getChildY(float componentHeight, float childHeight) const {
    return offset(params_.align.vertical, componentHeight - childHeight, params_.padding.top,
                  params_.padding.bottom) -
           params_.size.y / 2;
}

void BoxLayout::update(Component& component) const {
    const Group::Children children = component.getLayoutChildren();
    const Vec2 content = getLayoutSize(children);
    const Vec2 size{std::max(params_.size.x, content.x), std::max(params_.size.y, content.y)};
    component.setSize(size);

    const auto cornerFor = [&](Vec2 extent) {
        return Vec2{getChildX(size.x, extent.x), getChildY(size.y, extent.y)};
    };
    const Axis main = along(direction_);
    // The content is aligned as one block. In a box of 100 without padding, two centred children
    // of 20 with a gap of 10 take 50, so their edges start at -25 and 5.
    float running = cornerFor(content).*main;
    for (const auto& child : children) {
        const Vec2 extent = shownSize(*child);
        Vec2 corner = cornerFor(extent);
        corner.*main = running;
        child->setCenterPos(corner + extent / 2);
        running += extent.*main + params_.gap.*main;
    }
}

}  // namespace qv
