/*
 * Shows a skeleton's pose with atlas sprites, one for each slot. An update computes the bones,
 * then walks slots and parts side by side, looking up a frame only where the attachment has
 * changed. The atlas must be loaded under the given id by then, or the slot stays blank.
 */
#include "tulvo/tulvo.hpp"

#include "qv/kit.hpp"

namespace tulvo {

// With a pack factor of 2, a skeleton authored at "@4x" gets 2 / 4 = 0.5 pixels a unit, and one at
// "@2x" gets 1.
BoundSkeleton::BoundSkeleton(qv::Kit& kit, std::shared_ptr<const engine::SkeletonData> data, qv::Group& group,
                             qv::AtlasId tpMapId, bool support4xGfx)
    : pose(std::move(data)),
      kit_(kit),
      tpMapId_(std::move(tpMapId)),
      sizeFactor_(kit.zbt.packFactor() / (support4xGfx ? 4.0f : 2.0f)),
      parts_(pose.slots().size()) {
    for (Part& part : parts_) {
        part.sprite = std::make_shared<qv::AtlasSprite>(kit);
        group.addChild(part.sprite);
    }
}

void BoundSkeleton::updateWorldTransform() {
    pose.updateWorldTransform();
    for (auto part = parts_.begin(); const engine::Slot& slot : pose.slots()) {
        if (part->attachment != slot.attachment) attach(*part, slot.attachment);
        if (slot.attachment) place(*part->sprite, slot);
        ++part;
    }
}

void BoundSkeleton::attach(Part& part, const engine::RegionAttachment* attachment) const {
    // Recorded before the lookup, so a missing frame is logged once for each change of attachment
    // and not on every update.
    part.attachment = attachment;
    part.sprite->setDeck(nullptr);
    if (!attachment) return;
    part.sprite->frameName = attachment->name + ".png";
    const auto frame = kit_.texturePacker.getTextureDeckFromTP(part.sprite->frameName, tpMapId_);
    if (!frame) return kit_.engine.log("Error creating image: " + attachment->name);
    part.sprite->setDeck(frame->deck);
    part.sprite->setIndex(frame->index);
}

/// A skeleton's y grows upward and its angles turn anticlockwise; a layer's do the opposite.
void BoundSkeleton::place(qv::AtlasSprite& sprite, const engine::Slot& slot) const {
    const engine::Bone& bone = pose.boneOf(slot);
    const engine::RegionAttachment& region = *slot.attachment;
    const engine::Vec2 position{bone.worldX + region.x * bone.m00 + region.y * bone.m01,
                                -(bone.worldY + region.x * bone.m10 + region.y * bone.m11)};
    engine::Vec2 boneScale{bone.worldScaleX, bone.worldScaleY};
    // A region turned by 90 or 270 degrees has its x along the bone's y, so the bone's scales
    // trade places; at other angles they stay.
    if (std::fmod(std::abs(region.rotation), 180.0f) == 90) std::swap(boneScale.x, boneScale.y);

    sprite.setLoc(position * sizeFactor_);
    sprite.setScl(engine::Vec2{region.scaleX, -region.scaleY} * boneScale);
    sprite.setRot(-(bone.worldRotation + region.rotation));
    sprite.setColor(pose.color * slot.color);
}

}  // namespace tulvo
