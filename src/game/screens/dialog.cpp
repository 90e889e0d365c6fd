/*
 * Runs the stack of dialogs within one scene. onCreate builds the dialog that the parameters name
 * and pushes it; from then on the buttons push others above it, pop them, or close the scene. The
 * group of the top dialog is on layer_, and those below are on no layer until they are uncovered.
 * Closing the scene leads to onDestroy, which saves the volumes and disposes of whatever is still
 * stacked.
 */
#include "game/screens/dialog.hpp"

#include <utility>

#include "engine/animation.hpp"
#include "game/rules/game.hpp"

namespace game {
namespace {

constexpr double POP_OUT_SECONDS = 0.3;
constexpr Vec2 POPPED_SCALE{0.5f, 0.5f};

}  // namespace

DialogScene::DialogScene(Game& game) : game_(game), layout_(dialogLayout(game.stage.zbt)) {}

DialogScene::Builder DialogScene::builderOf(DialogId dialogId) {
    // MESSAGE leaves the switch for the return below it. With no default case, a compiler can warn
    // about an id that has no builder.
    switch (dialogId) {
        case DialogId::MESSAGE: break;
        case DialogId::OPTIONS: return &DialogScene::createOptionsDialog;
        case DialogId::PAUSE_GAME: return &DialogScene::createPauseGameDialog;
        case DialogId::GAME_OVER: return &DialogScene::createGameOverDialog;
        case DialogId::YES_NO: return &DialogScene::createYesNoDialog;
        case DialogId::GAME_MODES: return &DialogScene::createGameModesDialog;
        case DialogId::NEW_GAME_CONFIRM: return &DialogScene::createNewGameConfirmationDialog;
        case DialogId::CREDITS: return &DialogScene::createCreditsDialog;
    }
    return &DialogScene::createMessageDialog;
}

void DialogScene::onCreate(const qv::OpenParams& openParams) {
    beginOverlay(game_.stage, *scene);
    layer_ = &createFrontLayer(game_.stage, *scene);
    layer_->setTouchEnabled(true);
    popOutLayer_ = &createFrontLayer(game_.stage, *scene);

    auto params = openParams.get<DialogParams>();
    // Overrides whatever the opener asked for: a game that is over and a yes-no question must be
    // answered by their own buttons.
    params.showCloseButton = params.dialogId != DialogId::GAME_OVER && params.dialogId != DialogId::YES_NO;
    pushDialog((this->*builderOf(params.dialogId))(params));
}

void DialogScene::onDestroy() {
    // Has to come first, as it looks for the sliders in the stack, which the next line empties.
    saveSettings();
    for (const BasicDialog& dialog : std::exchange(dialogs_, {})) dialog.group->dispose();
    game_.gameScenes.dialog.clear();
    game_.stage.dataBlocks.unloadDialogAssets();
}

BasicDialog DialogScene::createBasicDialog(const DialogParams& params, DialogBoard::Kind kind) {
    return {game_.stage, *layer_, params, kind, [this, id = params.dialogId] { onCloseClick(id); }};
}

void DialogScene::saveSettings() const {
    const auto hasSliders = [](const BasicDialog& dialog) {
        return dialog.id == DialogId::OPTIONS || dialog.id == DialogId::PAUSE_GAME;
    };
    // Looks through the whole stack and not just at its top, since the options may lie under the
    // question about the tutorial.
    if (std::ranges::any_of(dialogs_, hasSliders)) game_.records.saveConfig();
}

bool DialogScene::hasCloseButton() const {
    return !dialogs_.empty() && dialogs_.back().hasCloseButton();
}

// The button asks for the top dialog to go. With two on the stack the upper one is popped and the
// scene stays; with one the scene closes, and the game resumes first if that was the pause dialog.
void DialogScene::onCloseClick(DialogId dialogId) {
    if (!hasCloseButton()) return;
    if (dialogs_.size() > 1) return popOutDialog();
    if (dialogId == DialogId::PAUSE_GAME) game_.gameHandler.resumeGame();
    game_.stage.kit.sceneManager.closeScene();
}

void DialogScene::pushDialog(BasicDialog dialog) {
    // Another finger may hold a button of the dialog that leaves; its lift must not click.
    layer_->onTouchReleased();
    // The covered dialog keeps its group and controls, so it comes back as it was left.
    if (!dialogs_.empty()) dialogs_.back().group->setLayer(nullptr);
    dialogs_.push_back(std::move(dialog));
}

/// Only for a dialog above another, which shows again at once.
void DialogScene::popOutDialog() {
    layer_->onTouchReleased();
    qv::Group& popped = *dialogs_.back().group;
    // Must come before pop_back, which drops the stack's hold on the group. From then on the layer
    // has to keep it alive for the animation.
    popped.setLayer(popOutLayer_);
    dialogs_.pop_back();
    dialogs_.back().group->setLayer(layer_);

    // Fades the group out while it shrinks to half its size. The animation runs in the group's own
    // scope and disposes of the group at its end.
    engine::Animation()
        .parallel({engine::Animation(popped, POP_OUT_SECONDS).seekColor(engine::TRANSPARENT),
                   engine::Animation(popped, POP_OUT_SECONDS).seekScl(POPPED_SCALE)})
        .play(popped.scope(), [&popped] { popped.dispose(); });
}

/// The scene goes first, so that a scene which the callback opens lies on the one below.
void DialogScene::closeThen(const engine::Callback& callback) {
    game_.stage.kit.sceneManager.closeScene();
    if (callback) callback();
}

}  // namespace game
