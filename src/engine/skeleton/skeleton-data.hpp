#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ease.hpp"
#include "engine/geometry.hpp"

// The unchanging description of a jointed character; docs/skeleton-format.md gives its file form.
// In skeleton space y grows upward and angles are degrees counter-clockwise.
namespace engine {

// A picture that a slot can show, with its centre placed relative to the slot's bone.
struct RegionAttachment {
    std::string name;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
};

// Relative to the parent bone.
struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier bone
    BonePose setup;
};

// An index into a slot's attachments, or nothing for an empty slot.
using AttachmentChoice = std::optional<std::size_t>;

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::vector<RegionAttachment> attachments;
    AttachmentChoice setupAttachment;
    Color setupColor;

    const RegionAttachment* attachment(AttachmentChoice choice) const {
        return choice ? &attachments[*choice] : nullptr;
    }
};

template <typename Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Ease arrival = Ease::SOFT_SMOOTH;  // the curve that leads here from the key before
};

template <typename Value>
struct Timeline {
    std::size_t target = 0;             // a bone or a slot
    std::vector<Keyframe<Value>> keys;  // at least one, with strictly rising times
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // seconds, above zero
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<AttachmentChoice>> attachments;
};

struct SkeletonData {
    std::string fileName;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // back to front
    std::vector<SkeletonAnimation> animations;

    // Null when there is none of that name.
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    // Every picture that the skeleton can show, sorted, each once.
    std::vector<std::string> attachmentNames() const;
};

// Throws std::runtime_error, naming the file and the key, for anything but a wholly valid skeleton.
std::shared_ptr<const SkeletonData> readSkeletonData(std::string_view json, std::string_view fileName);

}  // namespace engine
