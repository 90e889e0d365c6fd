/*
 * Builds what the dialogs have in common. One group, as large as the layer's view, holds the
 * board's sprite, the title, the texts and the buttons, so moving that group to another layer or
 * disposing of it takes the whole dialog along. Sizes and positions come from the layout for the
 * device, while the title follows the board's own edge.
 */
#include "game/screens/basic-dialog.hpp"

namespace game {
namespace {

constexpr float TITLE_DROP = 74;  ///< From the board's top edge to the title's centre.

}  // namespace

BasicDialog::BasicDialog(const Stage& stage, qv::Layer& layer, const DialogParams& params,
                         DialogBoard::Kind kind, engine::Callback onCloseClick)
    : id(params.dialogId),
      group(qv::Group::create(stage.kit, {.layer = &layer, .size = layer.getViewSize()})),
      board(stage, kind, dialogLayout(stage.zbt).DIALOG_BOARD_POS),
      stage_(stage),
      hasCloseButton_(params.showCloseButton) {
    group->addChild(board.sprite);
    if (params.title) {
        // The title's box is two text sizes high: 120 units at a size of 60, 60 at 30.
        const float textSize = dialogLayout(stage.zbt).DIALOG_TITLE_FONT_SIZE;
        const Vec2 pos{board.rect.center().x, board.rect.min.y + stage.zbt.iPhoneAdjust(TITLE_DROP)};
        group->addChild(createDialogLabel(stage, {.text = *params.title,
                                                  .pos = pos,
                                                  .size = {board.naturalSize.x * 0.75f, textSize * 2},
                                                  .textSize = textSize,
                                                  .align = qv::ALIGN_CENTER,
                                                  .color = DIALOG_TITLE_COLOR}));
    }
    if (hasCloseButton_) add(createCloseButton(stage, board, std::move(onCloseClick)));
}

void BasicDialog::addText(std::string text, Vec2 boxScale) {
    const DialogLayout& layout = dialogLayout(stage_.zbt);
    // The scale works on each axis by itself: a height of 200 with a boxScale of {1, 2} gives a
    // box 400 high and no wider.
    group->addChild(
        createDialogLabel(stage_, {.text = std::move(text),
                                   .pos = layout.DIALOG_TEXT_POS,
                                   .size = Vec2{textWidth(), layout.DIALOG_TEXT_SIZE_H} * boxScale,
                                   .textSize = layout.DIALOG_TEXT_FONT_SIZE,
                                   .align = qv::ALIGN_CENTER,
                                   .color = DIALOG_TEXT_COLOR}));
}

void BasicDialog::addButton(std::string_view frame, Vec2 pos, engine::Callback onClick, float scale) {
    const auto button = createDialogButton(stage_, frame, pos, std::move(onClick));
    button->setScale({scale, scale});
    add(button);
}

// The group draws the button and the layer gives it touches, so it needs both. The group must be
// on a layer at this moment; a dialog covered by another has none.
void BasicDialog::add(const std::shared_ptr<qv::Button2>& button) {
    group->addChild(button);
    group->getLayer()->addButton(button);
}

}  // namespace game
