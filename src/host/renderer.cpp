/*
 * Draws the engine's frames with SDL. `draw` has the engine fill the draw list, works out where
 * the picture fits on the target, and paints the batches there, by way of a texture if a blend
 * needs the target's alpha. Pictures become SDL textures when first used, or earlier through
 * `warmUp`. They hang on the engine's textures but belong to this renderer, so they must go before
 * it does.
 */
#include "host/renderer.hpp"

#include "host/fit.hpp"

namespace host {
namespace {

using Batch = engine::DrawList::Batch;
using engine::BlendFactor;

constexpr std::string_view DRAWING = "cannot draw";

SDL_BlendFactor toSdl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::ZERO: return SDL_BLENDFACTOR_ZERO;
        // Leaves the switch for the return below, which gives every path a value.
        case BlendFactor::ONE: break;
        case BlendFactor::SRC_ALPHA: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::ONE_MINUS_SRC_ALPHA: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::ONE_MINUS_SRC_COLOR: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::ONE_MINUS_DST_ALPHA: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

SDL_BlendMode toSdl(engine::Blend blend) {
    const SDL_BlendFactor source = toSdl(blend.source);
    const SDL_BlendFactor destination = toSdl(blend.destination);
    // Alpha is blended with the same factors as colour.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

bool readsDestinationAlpha(const Batch& batch) {
    return batch.blend.source == BlendFactor::ONE_MINUS_DST_ALPHA ||
           batch.blend.destination == BlendFactor::ONE_MINUS_DST_ALPHA;
}

bool isOpaque(const engine::Vertex& vertex) {
    return vertex.color.back() == SDL_ALPHA_OPAQUE;
}

engine::Vec2 sizeOf(SDL_Texture& texture) {
    SDL_Point size{};
    SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
    return sdl::toVec2(size);
}

/// Makes all of a target the place to draw, pixel for pixel.
void aimAt(SDL_Renderer* renderer, SDL_Texture* target) {
    // The target comes first, since the three settings after it apply to the current target. A
    // null rectangle means the whole of it.
    sdl::check(SDL_SetRenderTarget(renderer, target), DRAWING);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

Renderer::Renderer(const engine::Engine& engine, SDL_Window& window, Uint32 flags)
    : engine_(engine),
      sdl_(sdl::own(
          SDL_CreateRenderer(&window, -1, flags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
          "cannot start OpenGL")) {
    // The colour that `paint` clears with, and so that of the bars.
    SDL_SetRenderDrawColor(get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
}

Renderer::~Renderer() {
    // The engine outlives this renderer, and destroying an SDL renderer frees its textures.
    // Handles left on the engine's textures would then free them a second time. `detour_` needs no
    // such care: it is declared after `sdl_`, so it goes first.
    for (const auto& texture : engine_.textures.living()) texture->resident.reset();
}

sdl::Handle<SDL_Texture> Renderer::makeTarget(SDL_Point size) const {
    return sdl::own(
        SDL_CreateTexture(get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        DRAWING);
}

void Renderer::draw() {
    engine_.render(list_);
    SDL_Texture* const target = SDL_GetRenderTarget(get());
    SDL_Point output{};
    // Gives the size of the current target if one is set, and of the window otherwise.
    sdl::check(SDL_GetRendererOutputSize(get(), &output.x, &output.y), DRAWING);
    const engine::Vec2 screen = engine_.window.screenSize;
    // A 768x1024 game on a 1000x1000 output is scaled by 0.9766 to 750x1000, with bars 125 wide at
    // the left and right.
    const SDL_Rect area = sdl::rounded(fitInto(screen, sdl::toVec2(output)).around({{}, screen}));
    // Nothing can be seen, and `paint` would have a scale of zero.
    if (SDL_RectEmpty(&area)) return;

    // A window may have no alpha channel, so the few frames that read it take a detour.
    if (target || std::ranges::none_of(list_.batches(), readsDestinationAlpha)) {
        // A target that the caller has set is painted directly. The detour is freed as soon as a
        // frame can do without it.
        detour_.reset();
        return paint(target, area);
    }
    // Kept from frame to frame while the output's size stays the same.
    if (!detour_ || sizeOf(*detour_) != sdl::toVec2(output)) detour_ = makeTarget(output);
    paint(detour_.get(), area);
    aimAt(get(), nullptr);
    sdl::check(SDL_RenderCopy(get(), detour_.get(), nullptr, nullptr), DRAWING);
}

void Renderer::paint(SDL_Texture* target, const SDL_Rect& area) const {
    // Taken from the rounded area and not from the exact fit, so that the picture ends on the
    // area's edges.
    const engine::Vec2 scale = sdl::toVec2({area.w, area.h}) / engine_.window.screenSize;
    aimAt(get(), target);
    // Clears the whole target, bars included, whatever the viewport.
    SDL_RenderClear(get());
    SDL_RenderSetViewport(get(), &area);
    SDL_RenderSetScale(get(), scale.x, scale.y);
    for (const Batch& batch : list_.batches()) submit(batch);
    // Puts scale, viewport and clip back, so that what the caller draws next is in plain pixels.
    aimAt(get(), target);
}

void Renderer::submit(const Batch& batch) const {
    const SDL_Rect clip = sdl::rounded(batch.clip.value_or(engine::Rect{}));
    // Null turns clipping off, so a batch without a clip does not inherit the last one's.
    SDL_RenderSetClipRect(get(), batch.clip ? &clip : nullptr);

    const auto vertices = list_.vertices().subspan(static_cast<std::size_t>(batch.firstVertex),
                                                   static_cast<std::size_t>(batch.vertexCount));
    SDL_Texture* pixels = nullptr;
    if (batch.texture) {
        const ResidentTexture& picture = resident(*batch.texture);
        pixels = picture.get();
        // Not blending a background saves much of a frame where there is no graphics card.
        const bool covers = picture.isOpaque() && batch.blend == engine::BLEND_NORMAL &&
                            std::ranges::all_of(vertices, isOpaque);
        // Plain copying gives the same result only if the picture, the blend and every corner's
        // alpha leave nothing of the background showing.
        sdl::check(SDL_SetTextureBlendMode(pixels, covers ? SDL_BLENDMODE_NONE : toSdl(batch.blend)),
                   DRAWING);
    } else {
        sdl::check(SDL_SetRenderDrawBlendMode(get(), toSdl(batch.blend)), DRAWING);
    }

    constexpr int STRIDE = sizeof(engine::Vertex);
    // The batch's own first vertex is the base of the arrays, so its indices count from there and
    // not from the start of the list. A batch must have at least one vertex.
    const engine::Vertex& first = vertices.front();
    sdl::check(
        SDL_RenderGeometryRaw(get(), pixels, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), STRIDE, &first.uv.x,
                              STRIDE, batch.vertexCount, list_.indices().data() + batch.firstIndex,
                              batch.indexCount, sizeof(int)),
        DRAWING);
}

void Renderer::warmUp() const {
    const auto textures = engine_.textures.living();
    const auto cold = std::ranges::find_if(textures, [](const auto& texture) { return !texture->resident; });
    // Does one picture a call, to spread the work over frames; once all are resident it does
    // nothing.
    if (cold != textures.end()) resident(**cold);
}

const ResidentTexture& Renderer::resident(const engine::Texture& texture) const {
    if (!texture.resident && beforeDecoding) beforeDecoding();
    return ResidentTexture::of(texture, *sdl_);
}

}  // namespace host
