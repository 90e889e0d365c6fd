#pragma once

#include "engine/animation.hpp"
#include "qv/display/scene.hpp"

namespace qv {

/// The transitions between scenes.
class SceneAnimation {
public:
    static constexpr std::string_view POP_UP_LAYER_NAME = "SceneAnimationPopUpLayer";

    /// Builds an animation that has not been started. There may be no arriving scene.
    using Transition = std::function<engine::Animation(Scene& leaving, Scene* arriving, double sec)>;

    /// "changeNow", "popIn", "popOut", "fade", "crossFade", or "slideTo" with "Top", "Bottom", "Left" or
    /// "Right". Empty for any other name.
    static Transition find(std::string_view name);

    /// Puts a scene at rest: visible, in place, full size and colour.
    static void show(Scene& scene);
    static void removeDimmedLayer(Scene* scene);

    double getDefaultSecond() const { return defaultSecond_; }
    void setDefaultSecond(double sec) { defaultSecond_ = sec; }

private:
    double defaultSecond_ = 0.4;
};

}  // namespace qv
