#pragma once

#include "engine/skeleton/skeleton.hpp"
#include "qv/display/group.hpp"
#include "qv/texture-packer.hpp"

namespace tulvo {

/// A skeleton that draws its pose as atlas sprites in a group. Each slot keeps one sprite for life and
/// changes its frame, so the parts always stand in the skeleton's draw order.
class BoundSkeleton {
public:
    /// `support4xGfx` says that the skeleton is authored at the "@4x" size, and not the "@2x".
    BoundSkeleton(qv::Kit& kit, std::shared_ptr<const engine::SkeletonData> data, qv::Group& group,
                  qv::AtlasId tpMapId, bool support4xGfx);

    engine::Skeleton pose;

    /// Works out the bones' world transforms and moves the sprites there.
    void updateWorldTransform();

private:
    struct Part {
        std::shared_ptr<qv::AtlasSprite> sprite;
        const engine::RegionAttachment* attachment = nullptr;
    };

    void attach(Part& part, const engine::RegionAttachment* attachment) const;
    void place(qv::AtlasSprite& sprite, const engine::Slot& slot) const;

    qv::Kit& kit_;
    qv::AtlasId tpMapId_;
    float sizeFactor_;  ///< Pixels of the pack in use per skeleton unit.
    std::vector<Part> parts_;
};

}  // namespace tulvo
