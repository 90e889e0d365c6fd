/*
 * Keeps a tree of display objects in which the parent's list and the child's back pointer must
 * agree. Adding and removing go through `link`, which sets the back pointer and the transform
 * parent together. Layer and priority are pushed down to the children, while hit tests and
 * disposal are passed on to them.
 */
#include "qv/display/group.hpp"

#include "qv/display/layer.hpp"

namespace qv {

std::shared_ptr<Group> Group::create(Kit& kit, const Params& params) {
    auto group = std::make_shared<Group>(kit);
    group->setSize(params.size);
    group->setLayer(params.layer);
    return group;
}

Group::~Group() {
    // Children may outlive the group through other owners, so their raw parent pointers are
    // cleared here.
    for (const auto& child : children_) link(*child, nullptr);
}

void Group::link(DisplayObject& child, Group* parent) {
    child.parent_ = parent;
    child.setTransformParent(parent);
}

void Group::setChildren(Children children) {
    while (!children_.empty()) removeChild(*children_.back());
    for (const auto& child : children) addChild(child);
}

void Group::addChild(const std::shared_ptr<DisplayObject>& child) {
    if (child->parent_ == this) return;
    // The list takes its own pointer first, and the rest works through `added`: `child` may refer
    // to an entry in the old parent's list, which `removeChild` erases.
    children_.push_back(child);
    DisplayObject& added = *child;
    if (added.parent_) added.parent_->removeChild(added);
    link(added, this);
    if (layer()) added.setLayer(layer());
    if (getPriority()) added.setPriority(getPriority());
    childrenChanged();
}

void Group::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    // This copy keeps the child alive once the list lets go of it.
    const auto removed = child.self();
    std::erase(children_, removed);
    link(child, nullptr);
    child.setLayer(nullptr);
    childrenChanged();
}

DisplayObject* Group::findChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->getName() == name) return child.get();
        const auto* group = dynamic_cast<const Group*>(child.get());
        if (DisplayObject* found = group ? group->findChildByName(name) : nullptr) return found;
    }
    return nullptr;
}

void Group::setLayer(engine::Layer* layer) {
    // Leaving a layer may drop the last owner, and the children still have to be told.
    const auto keepAlive = self();
    DisplayObject::setLayer(layer);
    for (const auto& child : children_) child->setLayer(layer);
}

void Group::setPriority(std::optional<int> priority) {
    DisplayObject::setPriority(priority);
    for (const auto& child : children_) child->setPriority(priority);
}

bool Group::hitTestWorld(Vec2 worldPoint) const {
    return std::ranges::any_of(children_, [&](const auto& child) { return child->hitTestWorld(worldPoint); });
}

void Group::dispose() {
    const auto keepAlive = self();
    while (!children_.empty()) children_.back()->dispose();
    DisplayObject::dispose();
}

}  // namespace qv
