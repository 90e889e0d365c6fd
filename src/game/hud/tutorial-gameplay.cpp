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
/// The caption lies on the HUD: the progress bar, the counter's well, the guardians and the monkey. A dark
/// ribbon of its own keeps their digits and faces from showing through the letters. It is drawn over the
/// shade, which has done its work on the frame's alpha by then, and under the text.
constexpr int GROUND_PRIORITY = 1040;
constexpr std::string_view GROUND_FRAME = "caption-ground.png";
/// Of the ribbon's picture, the middle part that is dense all over; it spans the lines and these margins.
constexpr Vec2 GROUND_CORE_SHARE{304.0f / 384, 66.0f / 96};
constexpr Vec2 GROUND_MARGIN{0.4f, 0.1f};  // ems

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
    const std::optional<engine::Rect> lines = caption.getStringBounds();
    if (!picture || !lines) return;
    const Vec2 scale = caption.getScl();
    const Vec2 core = lines->size() * scale + GROUND_MARGIN * (2 * control_.layout.TUT_TEXT.size);

    const auto ground = control_.scope.adopt(
        packer.newSpriteFromSheet(GROUND_FRAME, DataBlocks::gettutorialAssetId(), &control_.layer));
    // Measured untrimmed, as the share is.
    const Vec2 shown = picture->sourceSize * ground->getScl();
    ground->setScale(core / GROUND_CORE_SHARE / Vec2{std::abs(shown.x), std::abs(shown.y)});
    ground->setPos(caption.getPos() + lines->center() * scale);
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
