#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/skeleton/skeleton-data.hpp"

namespace engine {

// The world fields are those of the last Skeleton::updateWorldTransform. Rotations add up and scales
// multiply axis by axis, with no shear, so a plain sprite can always follow a bone exactly.
struct Bone {
    BonePose pose;
    float worldX = 0;
    float worldY = 0;
    // Takes an offset on the bone into skeleton space: (x * m00 + y * m01, x * m10 + y * m11).
    float m00 = 1;
    float m01 = 0;
    float m10 = 0;
    float m11 = 1;
    float worldRotation = 0;
    float worldScaleX = 1;
    float worldScaleY = 1;
};

struct Slot {
    const RegionAttachment* attachment = nullptr;  // null when empty; lives as long as the data
    Color color;
    std::size_t bone = 0;
};

// One character's current pose. It starts in the setup pose, with its world transforms computed.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    // Resets bones and slots, but not `color`.
    void setToSetupPose();
    void updateWorldTransform();

    // In draw order, back to front.
    std::span<const Slot> slots() const { return slots_; }
    const Bone& boneOf(const Slot& slot) const { return bones_[slot.bone]; }

    // Tints the whole character; whoever draws it multiplies this with each slot's colour.
    Color color;

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
