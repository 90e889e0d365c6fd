/*
 * Reads the input as a skeleton, then plays each of its animations once and looped on one shared
 * state and skeleton.
 */
#include <stdexcept>

#include "engine/skeleton/animation-state.hpp"
#include "fuzz.hpp"

/// Whatever is accepted must play, to its end and round again.
void fuzz(std::string_view input) {
    std::shared_ptr<const engine::SkeletonData> data;
    try {
        data = engine::readSkeletonData(input, "fuzz");
    } catch (const std::runtime_error&) {
        // This exception is a refusal; others escape as faults.
        return;
    }
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    for (const engine::SkeletonAnimation& animation : data->animations) {
        for (const bool loop : {false, true}) {
            state.setAnimation(animation.name, loop);
            for (int i = 0; i < 4; ++i) {
                // Four steps of 0.3 reach 1.2 durations, past the end.
                state.update(animation.duration * 0.3f);
                state.apply(skeleton);
                skeleton.updateWorldTransform();
            }
        }
    }
}
