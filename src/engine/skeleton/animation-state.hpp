#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/skeleton/skeleton-data.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace engine {

// A playing position in one animation. It holds no pose, so it can outlive or serve several skeletons.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Starts from the beginning. Throws std::runtime_error when the skeleton has no such animation.
    void setAnimation(std::string_view name, bool loop);
    void update(float seconds);
    // Poses a skeleton of the same data, starting from its setup pose. World transforms are not updated.
    void apply(Skeleton& skeleton);

    // Called once, as the last act of the `apply` that shows a one-shot's final pose. It may start another
    // animation, or destroy this state and the skeleton.
    std::function<void()> onEnd;

private:
    void pose(Skeleton& skeleton) const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonAnimation* animation_ = nullptr;
    double time_ = 0;
    bool loop_ = false;
    bool endReported_ = false;
};

}  // namespace engine
