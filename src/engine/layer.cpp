/*
 * Keeps a layer's props in drawing order and maps world points to the screen. Inserting only marks
 * the list unsorted, and props sorts it when next asked. Both render and propForPoint take that
 * list, one forwards and one backwards, and the same worldToScreen, so picking agrees with what is
 * drawn on top.
 */
#include "engine/layer.hpp"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

// Props without a priority sort as if they had this one.
constexpr int UNSET_PRIORITY = 500;

}  // namespace

Layer::Layer(const Prop& placement, Vec2 screenSize)
    : viewport{.size = screenSize, .scale = {screenSize.x, -screenSize.y}},
      placement_(placement),
      screenSize_(screenSize) {}

Layer::~Layer() {
    // Others may share ownership of a prop and keep it beyond the layer, so its back pointer must
    // not dangle.
    for (const auto& prop : props_) prop->layer_ = nullptr;
}

void Layer::insert(std::shared_ptr<Prop> prop) {
    prop->layer_ = this;
    prop->insertion_ = ++insertions_;
    props_.push_back(std::move(prop));
    isSorted_ = false;
}

void Layer::remove(Prop& prop) {
    prop.layer_ = nullptr;
    // The prop must be in this layer, as erasing the end iterator is undefined. This may drop its
    // last reference, so layer_ is cleared first.
    props_.erase(std::ranges::find(props_, &prop, &std::shared_ptr<Prop>::get));
}

const std::vector<std::shared_ptr<Prop>>& Layer::props() const {
    if (!isSorted_) {
        std::ranges::sort(props_, {}, [](const auto& prop) {
            // The sort is not stable; the insertion number keeps equal priorities in order of
            // arrival.
            return std::pair(prop->priority_.value_or(UNSET_PRIORITY), prop->insertion_);
        });
        isSorted_ = true;
    }
    return props_;
}

void Layer::clear() {
    // Disposing one prop may take others with it.
    while (!props_.empty()) props_.back()->dispose();
}

Affine Layer::viewportToScreen() const {
    const Vec2 middle = screenSize_ * 0.5f;
    Affine aboutMiddle = Affine::of({}, 0, placement_.getScl());
    const Prop* parent = placement_.transformParent();
    if (parent && !coversScreen) aboutMiddle = parent->worldTransform() * aboutMiddle;
    // The rightmost factor acts first. On an 800 by 600 screen, location (0, 0) and scale 0.5 take
    // the corner (0, 0) to (200, 150).
    return Affine{.origin = middle} * aboutMiddle * Affine{.origin = placement_.getLoc() - middle};
}

Affine Layer::worldToScreen() const {
    const Vec2 pixelsPerUnit = viewport.size / Vec2{viewport.scale.x, -viewport.scale.y};
    const Vec2 center = viewport.size * Vec2{1 + viewport.offset.x, 1 - viewport.offset.y} * 0.5f;
    // With one pixel per unit and the centre at (400, 300), a camera at (100, 0) puts the world's
    // origin at (300, 300).
    const Vec2 origin = camera ? center - camera->loc * pixelsPerUnit : center;
    return viewportToScreen() * Affine::of(origin, 0, pixelsPerUnit);
}

Rect Layer::screenRect() const {
    return viewportToScreen().around({{}, viewport.size});
}

std::shared_ptr<Prop> Layer::propForPoint(Vec2 worldPoint) const {
    if (!screenRect().contains(worldToScreen()(worldPoint))) return nullptr;
    for (const auto& prop : props() | std::views::reverse) {
        if (prop->isPickable() && prop->isShown() && prop->inside(worldPoint)) return prop;
    }
    return nullptr;
}

void Layer::render(DrawList& list) const {
    if (!placement_.isShown()) return;
    const Affine toScreen = worldToScreen();
    const Color tint = placement_.worldColor();
    const Rect screen{{}, screenSize_};
    const Rect window = screen.intersection(screenRect());
    const auto layerClip = window == screen ? std::nullopt : std::optional(window);
    std::optional<Fade> fade;
    if (lowerFade && lowerFade->depth > 0) {
        const Rect shown = screenRect();
        const float scale = shown.size().y / viewport.size.y;
        // If a viewport 600 high is shown 300 high, a from of 100 starts the fade 50 pixels above
        // the lower edge.
        fade = Fade{.start = shown.max.y - lowerFade->from * scale,
                    .end = shown.max.y - lowerFade->to * scale,
                    .depth = lowerFade->depth};
    }

    for (const auto& prop : props()) {
        if (!prop->isShown()) continue;
        const auto& scissor = prop->scissor_;
        // The scissor is in world units, hence the mapping.
        prop->draw(list, {.toScreen = toScreen * prop->worldTransform(),
                          .color = tint * prop->worldColor(),
                          .blend = prop->blend_,
                          .clip = scissor ? window.intersection(toScreen.around(*scissor)) : layerClip,
                          .fade = fade});
    }
}

}  // namespace engine
