#pragma once

#include "game/screens/basic-dialog.hpp"

namespace game {

struct Game;

/// The one scene in which every dialog shows. A dialog that opens another stays below it on a stack, hidden.
class DialogScene final : public qv::SceneHandler {
public:
    explicit DialogScene(Game& game);

    void onCreate(const qv::OpenParams& params) override;
    void onDestroy() override;

    /// Of the top dialog.
    bool hasCloseButton() const;
    /// The volumes that an options or pause dialog has open, which are otherwise saved when it closes.
    void saveSettings() const;
    /// Closes the top dialog if it has a close button, and the scene with the last one. Closing the scene
    /// as the pause dialog resumes the game.
    void onCloseClick(DialogId dialogId);

private:
    using Builder = BasicDialog (DialogScene::*)(DialogParams);

    // The stack.
    static Builder builderOf(DialogId dialogId);
    BasicDialog createBasicDialog(const DialogParams& params, DialogBoard::Kind kind);
    void pushDialog(BasicDialog dialog);
    void popOutDialog();
    void closeThen(const engine::Callback& callback);

    // The dialogs and their buttons, in dialog-catalogue.cpp and dialog-credits.cpp.
    BasicDialog createMessageDialog(DialogParams params);
    BasicDialog createOptionsDialog(DialogParams params);
    BasicDialog createPauseGameDialog(DialogParams params);
    BasicDialog createGameOverDialog(DialogParams params);
    BasicDialog createYesNoDialog(DialogParams params);
    BasicDialog createGameModesDialog(DialogParams params);
    BasicDialog createNewGameConfirmationDialog(DialogParams params);
    BasicDialog createCreditsDialog(DialogParams params);
    void onResetTutClick();
    void onMenuClick();
    void onRetryClick();
    void onHelpClick();
    void onGameModeDescClick(GameMode mode);
    void onGameModeClick(GameMode mode, const DialogParams& params);
    void onCreditsUrlClick(const std::string& url);
    void stopTimeUpSound();

    Game& game_;
    const DialogLayout& layout_;
    std::vector<BasicDialog> dialogs_;  ///< Bottom first.
    qv::Layer* layer_ = nullptr;
    qv::Layer* popOutLayer_ = nullptr;  ///< Takes no touches, so a dialog on its way out takes none.
};

}  // namespace game
