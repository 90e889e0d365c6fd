/*
 * Plays one animation and lays it over a skeleton's setup pose. `setAnimation` picks the
 * animation, `update` moves the time, and `apply` resets the skeleton, poses it and reports the
 * end of a one-shot. `pose` samples each timeline at the current time and writes to the bone or
 * slot that the timeline's index names.
 */
#include "engine/skeleton/animation-state.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Ten steps of 0.04 s must finish 0.4 s, though their sum falls a hair short of it.
constexpr double TIME_SLACK = 1e-5;

// Needs keys in rising order, which the reader enforces. A key less than the slack ahead already
// counts as reached.
template <typename Value>
auto firstKeyAfter(const Timeline<Value>& timeline, double time) {
    return std::ranges::upper_bound(timeline.keys, time + TIME_SLACK, {}, &Keyframe<Value>::time);
}

// Every timeline sets out from `rest` at time zero, unless it has a key there, and holds its last value.
template <typename Value>
Value sample(const Timeline<Value>& timeline, double time, const Value& rest) {
    const auto next = firstKeyAfter(timeline, time);
    if (next == timeline.keys.end()) return timeline.keys.back().value;
    // With a rest of 0 and a first key of 10 at 2 s, a linear curve gives 5 at 1 s.
    const Keyframe<Value> from = next == timeline.keys.begin() ? Keyframe<Value>{0, rest} : *std::prev(next);
    // The slack can pick a key slightly ahead of `time`, which would make the progress negative.
    const double progress = std::max(time - from.time, 0.0) / (next->time - from.time);
    return lerp(from.value, next->value, ease(next->arrival, static_cast<float>(progress)));
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::setAnimation(std::string_view name, bool loop) {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation) {
        throw std::runtime_error(data_->fileName + ": no animation named \"" + std::string(name) + "\"");
    }
    animation_ = animation;
    time_ = 0;
    loop_ = loop;
    endReported_ = false;
}

void AnimationState::update(float seconds) {
    if (!animation_ || !std::isfinite(seconds) || seconds <= 0) return;
    const double duration = animation_->duration;
    // In a loop of 1 s, 0.9 plus 0.3 comes round to 0.2, while a one-shot stops at 1.
    time_ = loop_ ? std::fmod(time_ + seconds, duration) : std::min(time_ + seconds, duration);
}

void AnimationState::apply(Skeleton& skeleton) {
    // Timelines hold bare indices, which fit just the bones and slots of their own data.
    if (skeleton.data_ != data_) throw std::logic_error(data_->fileName + ": applied to another skeleton");
    // Moves, turns and sizes build on what is there, so without this reset they would pile up from
    // call to call.
    skeleton.setToSetupPose();
    if (!animation_) return;
    pose(skeleton);

    if (loop_ || endReported_ || time_ + TIME_SLACK < animation_->duration) return;
    // Set before the callback, which may start another animation and so clear it, or destroy this
    // object.
    endReported_ = true;
    // A copy, because the callback may replace or destroy the original while it runs.
    if (const auto callback = onEnd) callback();
}

void AnimationState::pose(Skeleton& skeleton) const {
    for (const auto& timeline : animation_->translations) {
        const Vec2 offset = sample(timeline, time_, Vec2{0, 0});
        Vec2& position = skeleton.bones_[timeline.target].pose.position;
        position = {position.x + offset.x, position.y + offset.y};
    }
    for (const auto& timeline : animation_->rotations) {
        skeleton.bones_[timeline.target].pose.rotation += sample(timeline, time_, 0.0f);
    }
    for (const auto& timeline : animation_->scales) {
        const Vec2 factor = sample(timeline, time_, Vec2{1, 1});
        Vec2& scale = skeleton.bones_[timeline.target].pose.scale;
        scale = {scale.x * factor.x, scale.y * factor.y};
    }
    for (const auto& timeline : animation_->colors) {
        Color& color = skeleton.slots_[timeline.target].color;
        // The slot still has its setup colour here, which serves as the rest value. The sample
        // then replaces it.
        color = sample(timeline, time_, color);
    }
    for (const auto& timeline : animation_->attachments) {
        const auto next = firstKeyAfter(timeline, time_);
        // Until its first key the slot keeps the setup picture. Pictures switch at a key and do
        // not blend.
        if (next == timeline.keys.begin()) continue;
        skeleton.slots_[timeline.target].attachment =
            data_->slots[timeline.target].attachment(std::prev(next)->value);
    }
}

}  // namespace engine
