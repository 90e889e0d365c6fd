/*
 * Builds scene transitions as unstarted animations and finds them by name. The builders share
 * small helpers: one targets a scene that may be null, one brings a scene to rest, and one fades a
 * scene out and hides it. A transition combines these in parallel or in sequence for its two
 * scenes.
 */
#include "qv/display/scene-animation.hpp"

namespace qv {
namespace {

using engine::Animation;

constexpr Vec2 POPPED_SCALE{0.5f, 0.5f};

Animation on(Scene* scene, double sec = 0) {
    return scene ? Animation(*scene, sec) : Animation();
}

// Undoes what an earlier transition left behind: `popOut`, for one, leaves its scene hidden,
// transparent and at half size.
Animation shown(Scene* scene, double sec = 0) {
    return on(scene, sec).setColor(engine::WHITE).setVisible(true).setScl({1, 1}).setRot(0).setLoc({});
}

Animation changeNow(Scene& leaving, Scene* arriving, double /*sec*/) {
    return Animation().parallel({on(&leaving).setVisible(false), shown(arriving)});
}

// The leaving scene is not touched, so it stays visible behind the new one.
Animation popIn(Scene& /*leaving*/, Scene* arriving, double sec) {
    return shown(arriving).parallel(
        {on(arriving, sec).fadeIn(), on(arriving, sec).setScl(POPPED_SCALE).seekScl({1, 1})});
}

Animation popOut(Scene& leaving, Scene* /*arriving*/, double sec) {
    return on(&leaving)
        .parallel({on(&leaving, sec).seekColor(engine::TRANSPARENT), on(&leaving, sec).seekScl(POPPED_SCALE)})
        .setVisible(false);
}

Animation fadedOut(Scene& scene, double sec) {
    return on(&scene, sec).setVisible(true).fadeOut().setVisible(false);
}

// Takes twice `sec`: at 0.4, the old scene fades out for 0.4 seconds and the new one then fades in
// for 0.4. The arriving scene is made transparent first so that it does not show during the first
// half.
Animation fade(Scene& leaving, Scene* arriving, double sec) {
    return on(arriving)
        .setColor(engine::TRANSPARENT)
        .sequence({fadedOut(leaving, sec), shown(arriving, sec).fadeIn()});
}

Animation crossFade(Scene& leaving, Scene* arriving, double sec) {
    return Animation().parallel({fadedOut(leaving, sec), shown(arriving, sec).fadeIn()});
}

SceneAnimation::Transition slideTo(Vec2 direction) {
    return [direction](Scene& leaving, Scene* arriving, double sec) {
        // For a scene 640 wide sliding left, `way` is -640 across: the old scene moves by -640
        // while the new one starts at 640 and ends at 0.
        const Vec2 way = leaving.getSize() * direction;
        return Animation().parallel({on(&leaving, sec).setVisible(true).moveLoc(way).setVisible(false),
                                     shown(arriving, sec).setLoc(-way).seekLoc({})});
    };
}

}  // namespace

SceneAnimation::Transition SceneAnimation::find(std::string_view name) {
    if (name == "changeNow") return changeNow;
    if (name == "popIn") return popIn;
    if (name == "popOut") return popOut;
    if (name == "fade") return fade;
    if (name == "crossFade") return crossFade;
    if (name == "slideToTop") return slideTo({0, -1});
    if (name == "slideToBottom") return slideTo({0, 1});
    if (name == "slideToLeft") return slideTo({-1, 0});
    if (name == "slideToRight") return slideTo({1, 0});
    // Gives an empty function, which callers must test for, since calling it throws.
    return nullptr;
}

void SceneAnimation::show(Scene& scene) {
    scene.setVisible(true);
    scene.setLoc({});
    scene.setColor(engine::WHITE);
    scene.setScl({1, 1});
    scene.setRot(0);
}

void SceneAnimation::removeDimmedLayer(Scene* scene) {
    DisplayObject* dim = scene ? scene->findChildByName(POP_UP_LAYER_NAME) : nullptr;
    if (dim) dim->setColor(engine::TRANSPARENT);
}

}  // namespace qv
