#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/prop.hpp"

namespace engine {

struct Camera {
    Vec2 loc;  ///< The world point shown at the viewport's centre.
};

/// The part of the screen that a layer draws into, and how much of the world it shows.
struct Viewport {
    Vec2 size;    ///< Screen pixels.
    Vec2 scale;   ///< World units across and up; a negative height makes the world grow downward.
    Vec2 offset;  ///< Moves the world's origin, in halves of the viewport.
};

/// An ordered partition of props and the viewport they are seen through.
class Layer {
public:
    /// `placement` positions, scales and tints the whole layer: its location moves the viewport in screen
    /// pixels, and its scale and its parents' act about the middle of the screen.
    Layer(const Prop& placement, Vec2 screenSize);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer();

    Viewport viewport;
    std::shared_ptr<Camera> camera;
    /// The parents' transform is left out, though not their colour: a dim behind an overlay keeps covering
    /// the whole screen while its scene shrinks away, and fades with it.
    bool coversScreen = false;
    /// The viewport fades what it shows out towards its lower edge: evenly from `from` pixels above it to
    /// `to` pixels above it, by `depth` of its colour, and as much below. A page that goes on below its
    /// window shows that it does. None by default.
    struct LowerFade {
        float from = 0;
        float to = 0;
        float depth = 0;
    };
    std::optional<LowerFade> lowerFade;

    /// In drawing order.
    const std::vector<std::shared_ptr<Prop>>& props() const;
    /// Disposes every prop.
    void clear();

    Affine worldToScreen() const;
    Vec2 screenToWorld(Vec2 point) const { return worldToScreen().unapply(point); }
    /// The viewport as it lies on the screen.
    Rect screenRect() const;
    /// The topmost pickable prop that shows at a world point, if that point is inside the viewport.
    std::shared_ptr<Prop> propForPoint(Vec2 worldPoint) const;

    void render(DrawList& list) const;

private:
    friend class Prop;

    void insert(std::shared_ptr<Prop> prop);
    void remove(Prop& prop);
    Affine viewportToScreen() const;

    const Prop& placement_;
    Vec2 screenSize_;
    std::uint64_t insertions_ = 0;
    mutable std::vector<std::shared_ptr<Prop>> props_;
    mutable bool isSorted_ = true;
};

}  // namespace engine
