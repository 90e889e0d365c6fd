#include "game/screens/help-dialog.hpp"

#include "game/rules/game.hpp"
#include "game/screens/help-texts.hpp"
#include "game/screens/overlay.hpp"
#include "game/screens/scroll-page.hpp"

namespace game {
namespace {

struct HelpLayout {
    float titleSize;
    float textSize;
    ScrollPage::Layout page;
};

constexpr HelpLayout TABLET{44, 34, {.size = {700, 650}, .gap = 20}};
constexpr HelpLayout PHONE{22, 14, {.size = {296, 294}, .gap = 10}};
constexpr HelpLayout WIDE{44, 34, {.size = {600, 600}, .gap = 20}};
constexpr std::array HELP_LAYOUTS{TABLET, PHONE, PHONE, WIDE, WIDE};

/// One label in the dialogs' text colour. The question that heads its last section takes their title
/// colour, and stands right above its answer, which it belongs to, and a blank line below the story. The
/// label itself is white, so that each run shows its own colour.
std::string bodyOf(const HelpPage& page) {
    using engine::TextBox;
    return TextBox::colored(
        DIALOG_TEXT_COLOR,
        page.story + "\n\n" + TextBox::colored(DIALOG_TITLE_COLOR, page.question) + "\n" + page.answer);
}

}  // namespace

void HelpScene::onCreate(const qv::OpenParams& params) {
    params_ = params.get<HelpParams>();
    const bool isFromChooser = params_.helpId == HelpId::GAME_MODE_DESC;
    if (isFromChooser) markAsRead(params_.gameMode);
    const HelpPage page = getHelpPage(isFromChooser ? params_.gameMode : params_.mode);

    const Stage& stage = game_.stage;
    const HelpLayout& layout = forProfile(HELP_LAYOUTS, stage.zbt);
    beginOverlay(stage, *scene);
    const DialogBoard board(stage, DialogBoard::LARGE);
    board.sprite->setLayer(&createFrontLayer(stage, *scene));

    const Vec2 box{std::min(layout.page.size.x * 0.9f, board.innerWidth()), 0};
    const auto body = createDialogLabel(stage, {.text = bodyOf(page),
                                                .size = box,
                                                .textSize = layout.textSize,
                                                .color = engine::WHITE,
                                                .wordSpacing = DISPLAY_FONT_WORD_SPACING});
    ScrollPage(stage, *scene, layout.page)
        .setContent({createDialogLabel(stage, {.text = page.title,
                                               .size = box,
                                               .textSize = layout.titleSize,
                                               .align = {qv::HAlign::CENTER, qv::VAlign::TOP},
                                               .color = DIALOG_TITLE_COLOR}),
                     body})
        .markFold();
    addCloseButton(stage, *scene, board, [this] { onCloseClick(); });
}

/// So that the mode's first game does not show the page again.
void HelpScene::markAsRead(GameMode mode) {
    if (game_.records.state.showedGameContextHelp.contains(mode)) return;
    game_.records.update([mode](PlayerState& state) { state.showedGameContextHelp.insert(mode); });
}

void HelpScene::onCloseClick() {
    if (params_.resumeEngine) game_.gameHandler.resumeGame();
    game_.stage.kit.sceneManager.closeScene();
    if (params_.onCloseCallback) params_.onCloseCallback();
}

}  // namespace game
