#pragma once

#include "game/hud/banners.hpp"
#include "game/hud/companions.hpp"
#include "game/hud/fight-stage.hpp"
#include "game/hud/hud-controls.hpp"
#include "game/hud/hud-frame.hpp"
#include "game/hud/progress-meter.hpp"

namespace game {

/// The parts of the play screen that belong to one game's mode. They last until the game ends.
struct ModeParts {
    HudFrame& frame;
    Banners& banners;
    Companions& companions;
    ProgressMeter* progressMeter;  ///< Null in the modes that have none.
    FightStage* fightStage;        ///< Only in the monster fight.
};

/// The play screen around the board. Its frame and controls last from `init` to `remove`; the other parts
/// last from `setGameMode` to `endGame`, and take everything they had running with them.
class GameBoard {
public:
    explicit GameBoard(const Stage& stage) : stage_(stage), characterManager_(stage.kit) {}

    void init(qv::Layer& layer, qv::Layer& controlLayer, const HudControls::Params& controls);
    void remove();
    /// Ends the parts of any earlier game first.
    ModeParts setGameMode(GameMode mode);
    void endGame();

    // From `init` to `remove`.
    qv::Layer& controlLayer() const { return *controlLayer_; }
    HudFrame& frame() { return *frame_; }
    HudControls& controls() { return *controls_; }

    // Null outside a game, and the last two in the modes that have none.
    Banners* banners() { return banners_.get(); }
    Companions* companions() { return companions_.get(); }
    ProgressMeter* progressMeter() { return progressMeter_.get(); }
    FightStage* fightStage() { return fightStage_.get(); }

    /// The chain under the finger is over, however it ended.
    void chainEnded();
    void progressUpdate(float percent);
    /// The tiles left show where the other modes show the target's score, and move the meter.
    void updateArcadeTileCounter(int counter);

private:
    const Stage& stage_;
    CharacterManager characterManager_;
    qv::Layer* layer_ = nullptr;
    qv::Layer* controlLayer_ = nullptr;
    std::unique_ptr<HudFrame> frame_;
    std::unique_ptr<HudControls> controls_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<Companions> companions_;
    std::unique_ptr<ProgressMeter> progressMeter_;
    std::unique_ptr<FightStage> fightStage_;
};

}  // namespace game
