#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

class Texture;

enum class BlendFactor {
    ZERO,
    ONE,
    SRC_ALPHA,
    ONE_MINUS_SRC_ALPHA,
    ONE_MINUS_SRC_COLOR,
    ONE_MINUS_DST_ALPHA
};

/// The factors apply to alpha as they do to colour.
struct Blend {
    BlendFactor source = BlendFactor::ONE;
    BlendFactor destination = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend BLEND_NORMAL{};
inline constexpr Blend BLEND_ADD{BlendFactor::ONE, BlendFactor::ONE};
inline constexpr Blend BLEND_ALPHA_ADD{BlendFactor::SRC_ALPHA, BlendFactor::ONE};

struct Vertex {
    Vec2 position;  ///< Screen pixels from the top left.
    std::array<std::uint8_t, 4> color{};
    Vec2 uv;
};

/// A rectangle and the texture points of its corners: (min, min), (max, min), (max, max), (min, max).
struct Quad {
    Rect rect;
    std::array<Vec2, 4> uv = corners({{0, 0}, {1, 1}});

    static constexpr std::array<Vec2, 4> corners(const Rect& r) {
        return {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}};
    }
};

/// An even fade down the screen, between two rows of pixels: nothing above `start`, `depth` of the colour
/// taken away at `end` and below. Colours are premultiplied, so a picture fades out rather than darkens.
struct Fade {
    float start = 0;
    float end = 0;
    float depth = 1;

    constexpr bool operator==(const Fade&) const = default;
    float factor(float row) const;
};

/// How a prop is drawn: what it and its parents and layer add up to.
struct Pen {
    Affine toScreen;
    Color color;
    Blend blend;
    std::optional<Rect> clip;  ///< Screen pixels.
    std::optional<Fade> fade;
};

/// One frame's triangles, in as few runs of equal state as their order allows.
class DrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;  ///< Null for plain colour. Valid until the next step or touch.
        Blend blend;
        std::optional<Rect> clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;  ///< The indices count from `firstVertex`.
        int indexCount = 0;
    };

    void clear();
    void addQuad(const Pen& pen, const Texture* texture, const Quad& quad);
    /// A filled triangle fan around the first point.
    void addFan(const Pen& pen, std::span<const Vec2> points);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    void add(const Pen& pen, const Texture* texture, std::span<const Vec2> points, std::span<const Vec2> uv);
    /// The last batch, or a new one if it differs from the pen's.
    Batch& batchFor(const Pen& pen, const Texture* texture);
    /// Joins the last `count` vertices as a fan round the first of them.
    void closeFan(Batch& batch, int count);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
