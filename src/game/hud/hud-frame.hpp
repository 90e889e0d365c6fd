#pragma once

#include "game/data/game-mode.hpp"
#include "game/hud/hud-canvas.hpp"

namespace game {

/// What stays for the whole play scene: walls, frame, the mode's scene behind it, and the three texts.
class HudFrame {
public:
    HudFrame(const Stage& stage, qv::Layer& layer);

    /// Writes the title. The first call also puts up the mode's scene and the clock's backing.
    void setGameMode(GameMode mode);
    void showScore(int score);
    void showLevel(int level);

private:
    void createMainBoard();
    void setTextSize(qv::TextLabel& label, float size) const;

    HudCanvas canvas_;
    std::shared_ptr<qv::AtlasSprite> boardPattern_;
    std::shared_ptr<qv::TextLabel> scoreText_;
    std::shared_ptr<qv::TextLabel> levelText_;
    std::shared_ptr<qv::TextLabel> gameModeText_;
};

}  // namespace game
