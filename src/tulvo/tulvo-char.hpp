#pragma once

#include <map>
#include <span>

#include "engine/skeleton/animation-state.hpp"
#include "tulvo/tulvo.hpp"

namespace tulvo {

/// What every character of one id shares for the whole run.
struct CharData {
    std::shared_ptr<const engine::SkeletonData> skeleton;
    /// A looping animation goes on from wherever it last stopped.
    std::map<std::string, engine::AnimationState, std::less<>> loops;
};

/// One animated character on screen.
class TulvoChar : public qv::Group {
public:
    struct Playback {
        std::string_view name;
        float speed = 0;  ///< Seconds of animation per tick.
        bool isLoop = false;
        double fps = 1.0 / 30;  ///< Seconds between ticks.
    };

    using Group::Group;

    void loadData(std::shared_ptr<CharData> data, int id, bool support4xGfx);
    /// `onComplete` is called when a one-shot has played to its end without being replaced.
    void playAnim(const Playback& playback, engine::Callback onComplete);
    void stopAnimation() { tick_.stop(); }

private:
    void loop();

    std::shared_ptr<CharData> data_;
    std::optional<BoundSkeleton> skeleton_;
    Playback playback_;
    std::optional<engine::AnimationState> oneShot_;
    engine::AnimationState* state_ = nullptr;
    engine::ActionHandle tick_;
};

/// Reads each character's skeleton once, and loads and releases its atlas.
class TulvoCharManager {
public:
    explicit TulvoCharManager(qv::Kit& kit) : kit_(kit) {}

    /// `atlasBase` is the atlas's path without the pack's suffix.
    void loadChar(int id, const std::string& skeletonFile, std::string_view atlasBase,
                  std::span<const std::string_view> loopingAnims);
    /// Null for an id that was never loaded.
    std::shared_ptr<TulvoChar> getChar(int id, bool support4xGfx) const;
    void unloadChar(int id);

private:
    qv::Kit& kit_;
    std::map<int, std::shared_ptr<CharData>> chars_;
};

}  // namespace tulvo
