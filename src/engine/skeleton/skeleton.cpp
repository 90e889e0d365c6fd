/*
 * Turns local bone poses into skeleton-space transforms. A pose is written into a bone first, and
 * updateWorldTransform then combines it with the parent's finished result, so a changed pose shows
 * only after that call. The constructor runs both steps.
 */
#include "engine/skeleton/skeleton.hpp"

#include <cmath>
#include <utility>

namespace engine {
namespace {

void placeOn(const Bone& parent, Bone& bone) {
    const auto& [position, rotation, scale] = bone.pose;
    bone.worldX = parent.worldX + position.x * parent.m00 + position.y * parent.m01;
    bone.worldY = parent.worldY + position.x * parent.m10 + position.y * parent.m11;
    // Seen in a mirror, a turn goes the other way.
    const bool mirrored = (parent.worldScaleX < 0) != (parent.worldScaleY < 0);
    // Two negative scales make a half turn, not a mirror, and keep the direction: a rotation of 30
    // counts as -30 under a parent scaled (-1, 1), but as 30 under (-1, -1).
    bone.worldRotation = parent.worldRotation + (mirrored ? -rotation : rotation);
    bone.worldScaleX = parent.worldScaleX * scale.x;
    bone.worldScaleY = parent.worldScaleY * scale.y;

    const float cosine = std::cos(radians(bone.worldRotation));
    const float sine = std::sin(radians(bone.worldRotation));
    bone.m00 = cosine * bone.worldScaleX;
    bone.m01 = -sine * bone.worldScaleY;
    bone.m10 = sine * bone.worldScaleX;
    bone.m11 = cosine * bone.worldScaleY;
}

}  // namespace

// The data must not be null, and data_ must stay declared before the vectors, which take their
// sizes from it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].pose = data_->bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& slot = data_->slots[i];
        slots_[i] = {slot.attachment(slot.setupAttachment), slot.setupColor, slot.bone};
    }
}

void Skeleton::updateWorldTransform() {
    const Bone origin;
    // One pass is enough because a parent comes before its children.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const auto& parent = data_->bones[i].parent;
        placeOn(parent ? bones_[*parent] : origin, bones_[i]);
    }
}

}  // namespace engine
