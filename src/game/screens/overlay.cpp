/*
 * Supplies the building blocks of everything that opens over a scene: the dimmed backdrop, front
 * layers, sprites, labels, buttons and the board. A screen calls `beginOverlay` first, since it
 * loads the atlas that the other parts draw from and its layer has to lie beneath theirs. The
 * board then works out its visible rectangle, from which the close button takes its place.
 */
#include "game/screens/overlay.hpp"

#include "qv/display/graphics.hpp"

namespace game {
namespace {

constexpr Color DIM{0, 0, 0, 0.5f};
constexpr std::string_view CLOSE_FRAME = "close-button.png";
constexpr Vec2 CLOSE_TOUCH_FACTOR{1.8f, 1.8f};

// On a phone `phoneScale` replaces `scale`; the two are not multiplied.
struct BoardStyle {
    std::string_view frame;
    Vec2 scale;
    Vec2 phoneScale;
};

/// By `DialogBoard::Kind`.
constexpr std::array<BoardStyle, 3> BOARD_STYLES{{
    {"dialog-board.png", {1, 1}, {0.9f, 0.9f}},
    {"dialog-board-1.png", {1, 1}, {0.83f, 0.95f}},
    {"dialog-board-1.png", {1, 1.2f}, {0.83f, 1.15f}},
}};

}  // namespace

// Call it once, before any other front layer of the scene is made: later layers lie above earlier
// ones, and the dim would cover them.
void beginOverlay(const Stage& stage, qv::Scene& scene) {
    stage.dataBlocks.loadDialogAssets();
    qv::Layer& backLayer = createFrontLayer(stage, scene);
    // A scene that closes with a pop shrinks; the dim only fades, or its edge would cut through the screen.
    backLayer.coversScreen = true;
    // One unit larger than the view in both directions, so that the fill reaches past the edge.
    const auto dim = qv::Graphics::create(stage.kit, backLayer.getViewSize() + Vec2{1, 1}, &backLayer);
    dim->setPenColor(engine::BLACK);
    dim->fillRect();
    // The rectangle itself is solid black; the layer's half opacity is what lets the scene below
    // show through.
    backLayer.setColor(DIM);
}

// The local pointer is gone on return, so use the reference only while the scene is open.
qv::Layer& createFrontLayer(const Stage& stage, qv::Scene& scene) {
    const auto layer = qv::Layer::create(stage.kit, {.scene = &scene});
    stage.kit.sceneManager.addFrontLayer(layer);
    return *layer;
}

std::shared_ptr<qv::AtlasSprite> createDialogSprite(const Stage& stage, std::string_view frame, Vec2 scale,
                                                    Color tint) {
    auto sprite = stage.kit.texturePacker.newSpriteFromSheet(frame, DataBlocks::getDialogAssetId());
    sprite->setScale(scale);
    sprite->setColor(tint);
    return sprite;
}

// Takes its own copy of the parameters and overwrites the font, so one set by the caller has no
// effect.
std::shared_ptr<qv::TextLabel> createDialogLabel(const Stage& stage, qv::TextLabel::Params params) {
    params.font = DISPLAY_FONT;
    auto label = qv::TextLabel::createSharp(stage.kit, params);
    // Measured at the size it is drawn in: lines may break elsewhere at another.
    if (params.size.y == 0) label->fitHeight();
    return label;
}

// Both faces use one frame, and the pressed one differs only in scale and tint.
std::shared_ptr<qv::Button2> createDialogButton(const Stage& stage, std::string_view frame, Vec2 pos,
                                                engine::Callback onClick) {
    return qv::Button2::create(
        stage.kit, {.image = createDialogSprite(stage, frame),
                    .imagePressed = createDialogSprite(stage, frame, BTN_PRESS_SCALE, BTN_PRESS_COLOR),
                    .pos = pos,
                    .onClick = std::move(onClick)});
}

// With a natural size of 300 by 400, a large board on a phone is scaled by 0.83 and 0.95. Centred
// on the origin, `rect` then runs from {-124.5, -190} to {124.5, 190}, and `innerWidth` gives 249
// * 0.82, about 204.
DialogBoard::DialogBoard(const Stage& stage, Kind boardKind, Vec2 pos) : kind(boardKind) {
    // The kind is the index, so the rows of the table must keep the order of the enum.
    const BoardStyle& style = BOARD_STYLES[kind];
    const Vec2 scale = stage.zbt.isPhone() ? style.phoneScale : style.scale;
    sprite = createDialogSprite(stage, style.frame, scale);
    sprite->setPos(pos);
    naturalSize = sprite->getSize() * stage.zbt.globalScale();
    rect = {pos - naturalSize * scale / 2, pos + naturalSize * scale / 2};
}

// A small board keeps the position from the dialog layout; for the others it is worked out from
// the board's corner.
std::shared_ptr<qv::Button2> createCloseButton(const Stage& stage, const DialogBoard& board,
                                               engine::Callback onClick) {
    auto button = createDialogButton(stage, CLOSE_FRAME, dialogLayout(stage.zbt).DIALOG_CLOSE_BTN_POS,
                                     std::move(onClick));
    // The large board is as wide as the narrowest tall screen, and the picture must not hang over its edge.
    const float lastX = (stage.zbt.worldSize().x - button->getWidth()) / 2;
    button->expandTouchArea(CLOSE_TOUCH_FACTOR);
    if (board.kind != DialogBoard::SMALL) {
        // The centre lies a quarter of the button inside the corner, so a quarter of it hangs
        // over. For a button 40 wide and a board ending at x = 124.5, the centre is at 114.5. In a
        // world 320 wide, a board ending at 160 would give 150, but `lastX` holds it at (320 - 40)
        // / 2 = 140, flush with the screen.
        const Vec2 inset = button->getSize() / 4;
        button->setPos({std::min(board.rect.max.x - inset.x, lastX), board.rect.min.y + inset.y});
    }
    return button;
}

// Call it after the content is in place, as only layers that exist by then are sure to lie below
// the button. Touch is switched on here because `createFrontLayer` does not ask for it.
void addCloseButton(const Stage& stage, qv::Scene& scene, const DialogBoard& board,
                    engine::Callback onClick) {
    qv::Layer& topLayer = createFrontLayer(stage, scene);
    topLayer.setTouchEnabled(true);
    topLayer.addButton(createCloseButton(stage, board, std::move(onClick)));
}

}  // namespace game
