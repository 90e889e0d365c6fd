#include "game/hud/tutorial-gameplay.hpp"

#include <utility>

#include "zbt/utils.hpp"

// The spotlight works on the frame's alpha. Lights cut their shape out of it, the offset quad halves it
// everywhere, and the dark quad then darkens each pixel by whatever alpha is left there.

namespace game {
namespace {

using engine::BlendFactor;

constexpr engine::Blend CUT_ALPHA{BlendFactor::ZERO, BlendFactor::ONE_MINUS_SRC_COLOR};
constexpr engine::Blend DARKEN_BY_ALPHA{BlendFactor::ONE, BlendFactor::ONE_MINUS_DST_ALPHA};
constexpr int LIGHT_PRIORITY = 1020;
constexpr int DARK_PRIORITY = 1030;
constexpr int TEXT_PRIORITY = 1050;
constexpr Vec2 OVERLAY_SIZE{1536, 1536};
constexpr Vec2 CELL_LIGHT_SIZE{113, 99};
constexpr Vec2 CLOCK_LIGHT_SIZE{256, 256};
/// The captions lie over the mode's busy scene, in white: a rim of the outlines' dark brown and a shadow
/// towards the bottom right, where the light is not, stand them off any picture.
constexpr engine::TextBox::Halo CAPTION_HALO{
    .color = Color{0.227f, 0.114f, 0.043f, 1} * 0.9f, .spread = 0.1f, .offset = {0.02f, 0.05f}};
/// The caption lies on the HUD: the counter, the progress bar, the guardians and the monkey. A board of its
/// own hangs from the top beam under it: dark under the letters, solid, and over the whole of the counter's
/// tag, so that no digit or face shows through the letters and no digit is cut in two beside them. It is
/// drawn over the shade, which has done its work on the frame's alpha by then, and under the text.
constexpr int GROUND_PRIORITY = 1040;
constexpr std::string_view GROUND_FRAME = "caption-ground.png";
/// Of the board's picture, in its pixels from the top left: all of it; the dark hollow, which holds the lines
/// and these margins; and the part that is solid. Both parts are centred across it and start at its top.
constexpr Vec2 GROUND_SIZE{480, 68};
constexpr engine::Rect GROUND_HOLLOW{{28, 0}, {452, 53}};
constexpr engine::Rect GROUND_SOLID{{8, 0}, {472, 50}};
constexpr Vec2 GROUND_MARGIN{0.4f, 0.05f};  // ems

/// How far across from its middle, and down from its top, a centred part of the picture reaches.
constexpr Vec2 reachOf(const engine::Rect& part) {
    return {part.size().x / 2, part.max.y};
}

constexpr const char* TUT_TEXTS[]{
    "Swipe along the arrow with your finger",
    "Swipe along the arrow with your finger",
    "This is a power up. Double tap to use.",
    "Continue swiping and matching to complete the level.",
    "Tap the timer to turn on Zen mode and play without the timer.",
};

}  // namespace

Tut::Tut(const Stage& stage, qv::Layer& boardLayer, qv::Layer& controlLayer, std::vector<Path> indices)
    : board_(stage, boardLayer),
      control_(stage, controlLayer),
      geometry_(stage.zbt),
      indices_(std::move(indices)) {}

bool Tut::start() {
    if (step > maxStep) return false;
    if (!waiting_) return true;
    ++step;
    waiting_ = false;
    if (isShowing()) showTutForCurrentStep();
    return true;
}

void Tut::wait() {
    waiting_ = true;
    board_.scope.clear();
    control_.scope.clear();
    lights_.clear();
    arrow_.reset();
}

void Tut::showAgain() {
    if (step < STEP_1 || !std::exchange(waiting_, false)) return;
    if (isShowing()) showTutForCurrentStep();
}

const Path* Tut::litCells() const {
    const bool lightsCells = step >= STEP_1 && step <= STEP_3 && step <= std::ssize(indices_);
    return lightsCells ? &indices_[static_cast<std::size_t>(step - 1)] : nullptr;
}

void Tut::showTutForCurrentStep() {
    const HudLayout& layout = control_.layout;
    createBg();
    if (const Path* cells = litCells()) {
        for (const Index cell : *cells) {
            addLight(board_, "images/tutorial/piece-point-light", geometry_.getPiecePos(cell),
                     CELL_LIGHT_SIZE);
        }
        createPointer(*cells);
    }
    if (step == STEP_5)
        addLight(control_, "images/tutorial/background-light", layout.CLOCK_POS, CLOCK_LIGHT_SIZE);
    const auto caption = control_.label({TUT_TEXTS[step - 1], layout.at(on_frame::TUT_TEXT_POS),
                                         layout.TUT_TEXT, engine::WHITE, TEXT_PRIORITY});
    caption->setBalanced(true);
    caption->setHalo(CAPTION_HALO);
    // The rim fills the narrow gaps of the condensed face, and on a phone its words would touch.
    caption->setWordSpacing(DISPLAY_FONT_WORD_SPACING);
    createGround(*caption);
}

void Tut::createGround(const qv::TextLabel& caption) {
    const qv::TexturePacker& packer = control_.stage.kit.texturePacker;
    const auto picture = packer.getTextureDeckFromTP(GROUND_FRAME, DataBlocks::gettutorialAssetId());
    const std::optional<engine::Rect> bounds = caption.getStringBounds();
    if (!picture || !bounds) return;
    const HudLayout& layout = control_.layout;
    // In the layer's units, which grow downwards.
    const Vec2 scale = caption.getScl();
    const Vec2 middle = caption.getPos() + bounds->center() * scale;
    const Vec2 lines = Vec2{std::abs(bounds->size().x * scale.x), std::abs(bounds->size().y * scale.y)} / 2 +
                       GROUND_MARGIN * layout.TUT_TEXT.size;
    const engine::Rect least{layout.at(on_frame::TUT_BOARD_LEAST.min),
                             layout.at(on_frame::TUT_BOARD_LEAST.max)};
    const float top = least.min.y;
    const Vec2 hollowReach{lines.x, middle.y + lines.y - top};
    const Vec2 solidReach{std::max(middle.x - least.min.x, least.max.x - middle.x), least.max.y - top};
    // Units of the layer to a pixel of the picture, the least that lets each part reach as far as it must.
    const Vec2 hollowScale = hollowReach / reachOf(GROUND_HOLLOW);
    const Vec2 solidScale = solidReach / reachOf(GROUND_SOLID);
    const Vec2 perPixel{std::max(hollowScale.x, solidScale.x), std::max(hollowScale.y, solidScale.y)};

    const auto ground = control_.scope.adopt(
        packer.newSpriteFromSheet(GROUND_FRAME, DataBlocks::gettutorialAssetId(), &control_.layer));
    // Measured untrimmed, as the parts are.
    const Vec2 shown = picture->sourceSize * ground->getScl();
    ground->setScale(GROUND_SIZE * perPixel / Vec2{std::abs(shown.x), std::abs(shown.y)});
    ground->setPos({middle.x, top + GROUND_SIZE.y * perPixel.y / 2});
    ground->setPriority(GROUND_PRIORITY);
    ground->setPickable(false);
}

void Tut::createBg() {
    addShade(control_, "images/tutorial/background-light-offset.png", {}, OVERLAY_SIZE, {0, 0, 0, 0.5f},
             CUT_ALPHA, LIGHT_PRIORITY);
    addShade(control_, "images/tutorial/background-dark.png", {}, OVERLAY_SIZE, engine::BLACK,
             DARKEN_BY_ALPHA, DARK_PRIORITY);
}

void Tut::createPointer(const Path& cells) {
    struct Pointer {
        std::string_view frame;
        Index cell;
        Vec2 offset;
    };
    const Pointer pointer = step == STEP_1
                                ? Pointer{"TUTORIAL-ARROW.png", cells[(cells.size() - 1) / 2], {130, -20}}
                            : step == STEP_2 ? Pointer{"TUTORIAL-ARROW-1.png", cells.back(), {}}
                                             : Pointer{"touch-hand.png", cells.front(), {0, 20}};
    arrow_ = board_.scope.adopt(board_.stage.kit.texturePacker.newSpriteFromSheet(
        pointer.frame, DataBlocks::gettutorialAssetId(), &board_.layer));
    arrow_->setPos(geometry_.getPiecePos(pointer.cell) + board_.adjusted(pointer.offset));
}

void Tut::addShade(HudCanvas& canvas, const std::string& texture, Vec2 pos, Vec2 size, Color color,
                   engine::Blend blend, int priority) {
    qv::Kit& kit = canvas.stage.kit;
    const auto quad =
        std::make_shared<engine::QuadDeck>(kit.textureManager.request(texture), engine::Rect::centered(size));
    const auto shade = canvas.scope.adopt(qv::DisplayObject::create(kit, quad, &canvas.layer));
    shade->setPos(pos);
    shade->setColor(color);
    shade->setBlendMode(blend);
    shade->setPriority(priority);
    // The pause button and the clock still hear their touches, and refuse them while the tutorial runs.
    shade->setPickable(false);
}

void Tut::addLight(HudCanvas& canvas, std::string_view texture, Vec2 pos, Vec2 size) {
    addShade(canvas, canvas.stage.zbt.packPath(texture, zbt::PNG_EXTENSION), pos, canvas.adjusted(size),
             engine::BLACK, CUT_ALPHA, LIGHT_PRIORITY);
    lights_.push_back(pos);
}

bool Tut::isValidTouch(Vec2 point) const {
    return std::ranges::any_of(lights_, [&](Vec2 light) {
        return zbt::isTouchAtObjectEx(board_.adjusted(CELL_LIGHT_SIZE), light, point);
    });
}

bool Tut::checkRequireCount(int count) const {
    const Path* cells = litCells();
    return !cells || count == std::ssize(*cells);
}

void Tut::showArrow(bool shown) {
    if (arrow_) arrow_->setVisible(shown);
}

}  // namespace game
