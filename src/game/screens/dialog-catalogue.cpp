/*
 * Builds the dialogs that have text, sliders or a choice, and handles their buttons. Each create
 * method gets a framed dialog from createBasicDialog, adds its controls and returns it, and the
 * caller puts it on the scene's stack. The buttons push or pop a dialog within the scene, open
 * help, or leave the scene and let the game go on from there. Their handlers outlive the create
 * method, so they hold copies of what they need from its parameters.
 */
#include "game/rules/game.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/volume-slider.hpp"

namespace game {
namespace {

constexpr double TIME_UP_SOUND_FADE = 1.5;
constexpr double RETRY_DELAY = 1;

struct ModeRow {
    std::string_view frame;
    GameMode mode;
};

// From top to bottom. Row n stands at DIALOG_GAME_MODE_BTN_Y[n], so a new row needs a height in
// both layouts as well.
constexpr std::array<ModeRow, 4> MODE_ROWS{{
    {"time-attack-button.png", GAME_MODE_MONSTER_FIGHT},
    {"arcade-button.png", GAME_MODE_ARCADE},
    {"collector-button.png", GAME_MODE_GEM_COLLECTOR},
    {"score-panic-button.png", GAME_MODE_SCORE_PANIC},
}};

DialogBoard::Kind boardOf(const DialogParams& params) {
    return params.isSmallBoard ? DialogBoard::SMALL : DialogBoard::LARGE;
}

// Gives a callback that needs no argument. An empty one must stay empty: bound to a mode it would
// pass the test in closeThen and then throw when called.
engine::Callback withMode(const std::function<void(GameMode)>& callback, GameMode mode) {
    return callback ? std::bind_front(callback, mode) : engine::Callback();
}

}  // namespace

BasicDialog DialogScene::createMessageDialog(DialogParams params) {
    BasicDialog dialog = createBasicDialog(params, boardOf(params));
    dialog.addText(params.msgTxt);
    return dialog;
}

BasicDialog DialogScene::createOptionsDialog(DialogParams params) {
    BasicDialog dialog = createBasicDialog(params, DialogBoard::SMALL);
    createOptionsControls(game_, *dialog.group);
    dialog.addButton("reset-tutorial.png", layout_.DIALOG_BTN_BELOW_POS, [this] { onResetTutClick(); });
    return dialog;
}

void DialogScene::onResetTutClick() {
    const auto reset = [this] {
        game_.records.update([](PlayerState& state) { state.isShowGameplayTut = true; });
        popOutDialog();
    };
    // This question lies above the options dialog. With dontCloseDialog its buttons run their
    // callbacks as they are, and both callbacks pop the question to show the options again;
    // closing the scene would take the options along.
    pushDialog(createYesNoDialog({.title = "Reset Tutorial",
                                  .msgTxt = "Are you sure you want to reset the tutorial?",
                                  .isSmallBoard = true,
                                  .onYesClick = reset,
                                  .onNoClick = [this] { popOutDialog(); },
                                  .dontCloseDialog = true}));
}

BasicDialog DialogScene::createPauseGameDialog(DialogParams params) {
    BasicDialog dialog = createBasicDialog(params, DialogBoard::SMALL);
    createOptionsControls(game_, *dialog.group);
    dialog.addButton("menu-button.png", layout_.DIALOG_BTN_LEFT_POS, [this] { onMenuClick(); });
    dialog.addButton("help-button.png", layout_.DIALOG_BTN_RIGHT_POS, [this] { onHelpClick(); });
    return dialog;
}

void DialogScene::onHelpClick() {
    game_.gameHandler.showHelp(HelpId::GAME_HELP, game_.levelManager.getGameMode(), false, {});
}

// onCreate gives this dialog no close button, so the player leaves it through the menu or a retry.
BasicDialog DialogScene::createGameOverDialog(DialogParams params) {
    BasicDialog dialog = createBasicDialog(params, DialogBoard::SMALL);
    dialog.addText(params.msgTxt);
    dialog.addButton("menu-button.png", layout_.DIALOG_BTN_LEFT_POS, [this] { onMenuClick(); });
    dialog.addButton("retry-button.png", layout_.DIALOG_BTN_RIGHT_POS, [this] { onRetryClick(); });
    return dialog;
}

void DialogScene::onMenuClick() {
    stopTimeUpSound();
    // The game ends while the dialog is still open. The menu opens after the dialog's scene has
    // closed, and so doesn't lie on top of it.
    game_.gameHandler.endGame(true);
    closeThen([this] { game_.gameHandler.openMenuScene(); });
}

void DialogScene::onRetryClick() {
    game_.stage.kit.sceneManager.closeScene({.animation = "popOut"});
    stopTimeUpSound();
    game_.gameHandler.retryGame(RETRY_DELAY);
}

// The id must match the one the sound was started with, format suffix included. The pause dialog's
// menu button comes here too, when the sound need not be playing.
void DialogScene::stopTimeUpSound() {
    game_.audio.stopSound({.soundId = "game-over" + game_.stage.zbt.getSfxFormat(),
                           .fadeOut = true,
                           .time = TIME_UP_SOUND_FADE});
}

BasicDialog DialogScene::createYesNoDialog(DialogParams params) {
    BasicDialog dialog = createBasicDialog(params, boardOf(params));
    // The usual text box is 0.8 of the board's width; divided by 1.2 it is two thirds. On the
    // large board it is also twice as high, 400 instead of 200 in the large layout.
    dialog.addText(params.msgTxt, {1 / 1.2f, params.isSmallBoard ? 1.0f : 2.0f});

    // Unless the callback is to handle the stack itself, an answer closes the scene before it runs
    // the callback. The callback is copied into the handler, since params ends with this method.
    const auto answer = [&](const engine::Callback& callback) -> engine::Callback {
        return params.dontCloseDialog ? callback : [this, callback] { closeThen(callback); };
    };
    // The layout's button positions suit the small board. On a large one both buttons move
    // outwards and down by a tenth of its size: on a board of 600 by 500, the left one by {-60,
    // 50} and the right one by {60, 50}.
    const Vec2 spread = params.isSmallBoard ? Vec2{} : dialog.board.rect.size() / 10;
    dialog.addButton("yes-button.png", layout_.DIALOG_BTN_LEFT_POS + Vec2{-spread.x, spread.y},
                     answer(params.onYesClick));
    dialog.addButton("no-button.png", layout_.DIALOG_BTN_RIGHT_POS + spread, answer(params.onNoClick));
    return dialog;
}

BasicDialog DialogScene::createGameModesDialog(DialogParams params) {
    BasicDialog dialog = createBasicDialog(params, DialogBoard::LARGE);
    for (std::size_t row = 0; row < MODE_ROWS.size(); ++row) {
        const GameMode mode = MODE_ROWS[row].mode;
        const float y = layout_.DIALOG_GAME_MODE_BTN_Y[row];
        const auto describe = [this, mode] { onGameModeDescClick(mode); };
        // Takes the whole of params by copy, as the click needs both of its game callbacks.
        const auto choose = [this, mode, params] { onGameModeClick(mode, params); };
        dialog.addButton("information-button.png", {layout_.DIALOG_GAME_MODE_BTN_INFO_X, y}, describe, 1);
        dialog.addButton(MODE_ROWS[row].frame, {layout_.DIALOG_GAME_MODE_BTN_X, y}, choose, 1);
    }
    return dialog;
}

void DialogScene::onGameModeDescClick(GameMode mode) {
    game_.stage.kit.sceneManager.openScene(
        HELP_SCENE, {"popIn", HelpParams{.helpId = HelpId::GAME_MODE_DESC, .gameMode = mode}});
}

void DialogScene::onGameModeClick(GameMode mode, const DialogParams& params) {
    // With no game to continue in this mode there is nothing to ask, and a new one starts at once.
    // Otherwise the callbacks go on without a mode, and the confirmation binds it. That dialog
    // doesn't pass through onCreate, so its close button, which leads back to the modes, has to be
    // asked for here.
    if (!game_.gameHandler.canContinue(mode)) return closeThen(withMode(params.onNewGameClick, mode));
    pushDialog(createNewGameConfirmationDialog({.onNewGameClick = params.onNewGameClick,
                                                .onContinueGameClick = params.onContinueGameClick,
                                                .mode = mode,
                                                .showCloseButton = true}));
}

BasicDialog DialogScene::createNewGameConfirmationDialog(DialogParams params) {
    // The title must be set before the frame is built, because the frame's constructor reads it.
    params.title = getGameModeName(params.mode);
    BasicDialog dialog = createBasicDialog(params, DialogBoard::SMALL);
    dialog.addText("Continue the previous game\nor start a new game?");

    // An empty callback stays empty through withMode, and the button then just closes the scene.
    const auto answer = [&](const auto& callback) {
        return [this, start = withMode(callback, params.mode)] { closeThen(start); };
    };
    dialog.addButton("continue-button.png", layout_.DIALOG_BTN_LEFT_POS, answer(params.onContinueGameClick));
    dialog.addButton("new-game-button.png", layout_.DIALOG_BTN_RIGHT_POS, answer(params.onNewGameClick));
    return dialog;
}

}  // namespace game
