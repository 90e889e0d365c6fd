/*
 * Shows short messages over the board. The get-ready and level-up banners play out by themselves,
 * while the no-moves banner is held in a member so that a later call can take it down.
 */
#pragma once

#include "game/hud/hud-canvas.hpp"

namespace game {

/// The messages over the board.
class Banners {
public:
    Banners(const Stage& stage, qv::Layer& layer) : canvas_(stage, layer) {}

    void showGetReadyMessage() { showAndBurst(create("GET READY!", 90, 100)); }
    void showLevelUpMessage() { showAndBurst(create("LEVEL UP!")); }
    /// Stays until it is hidden.
    void showNoMovesText();
    void hideNoMovesText();
    void showPerfectEffect();

private:
    struct Banner {
        std::shared_ptr<qv::AtlasSprite> panel;
        std::shared_ptr<qv::TextLabel> text;
    };

    Banner create(const std::string& message, std::optional<int> panelPriority = {},
                  std::optional<int> textPriority = {});
    static void showAndBurst(const Banner& banner);

    HudCanvas canvas_;
    // Both pointers are empty until the no-moves banner is first shown.
    Banner noMoves_;
};

}  // namespace game
