#pragma once

#include <vector>

#include "qv/display/display-object.hpp"

namespace qv {

/// Children follow the group's transform, colour, visibility, layer and priority.
class Group : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    struct Params {
        Layer* layer = nullptr;
        Vec2 size;
    };

    using DisplayObject::DisplayObject;
    ~Group() override;

    static std::shared_ptr<Group> create(Kit& kit, const Params& params);

    Vec2 getSize() const override { return size_; }
    virtual void setSize(Vec2 size) { size_ = size; }

    const Children& getChildren() const { return children_; }
    /// By value, since the argument may be this group's own list.
    void setChildren(Children children);
    void addChild(const std::shared_ptr<DisplayObject>& child);
    /// Also takes the child out of its layer.
    void removeChild(DisplayObject& child);
    /// Searches depth first.
    DisplayObject* findChildByName(std::string_view name) const;

    void setLayer(engine::Layer* layer) override;
    void setPriority(std::optional<int> priority) override;
    bool hitTestWorld(Vec2 worldPoint) const override;
    /// Disposes the children too.
    void dispose() override;

protected:
    virtual void childrenChanged() {}

private:
    static void link(DisplayObject& child, Group* parent);

    Children children_;
    Vec2 size_;
};

}  // namespace qv
