#pragma once

#include "game/data/scenes.hpp"
#include "game/screens/overlay.hpp"

namespace game {

/// One dialog: its frame, and the group that holds everything on it.
class BasicDialog {
public:
    /// The board, with the title of `params` and, if they ask for it, a close button. It shows at once.
    BasicDialog(const Stage& stage, qv::Layer& layer, const DialogParams& params, DialogBoard::Kind kind,
                engine::Callback onCloseClick);

    DialogId id;  ///< `MESSAGE` for a dialog that another one opened.
    std::shared_ptr<qv::Group> group;
    DialogBoard board;

    bool hasCloseButton() const { return hasCloseButton_; }
    float textWidth() const { return board.naturalSize.x * 0.8f; }

    /// The body text. `boxScale` stretches its usual box.
    void addText(std::string text, Vec2 boxScale = {1, 1});
    void addButton(std::string_view frame, Vec2 pos, engine::Callback onClick, float scale = 0.7f);

private:
    void add(const std::shared_ptr<qv::Button2>& button);

    const Stage& stage_;
    bool hasCloseButton_;
};

}  // namespace game
