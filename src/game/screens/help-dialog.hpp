#pragma once

#include "game/data/scenes.hpp"

namespace game {

struct Game;

/// The rules page of one mode.
class HelpScene final : public qv::SceneHandler {
public:
    explicit HelpScene(Game& game) : game_(game) {}

    void onCreate(const qv::OpenParams& params) override;
    /// Resumes a game that was paused for the page, closes the page, and then calls the opener back.
    void onCloseClick();

private:
    void markAsRead(GameMode mode);

    Game& game_;
    HelpParams params_;
};

}  // namespace game
