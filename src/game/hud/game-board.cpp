/*
 * Builds and tears down the play screen in two lifetimes: the frame and controls for the whole
 * screen, the other parts for one game. `init` must come before `setGameMode`, which needs the
 * frame and the layers it stores. Updates that arrive while a part does not exist are ignored.
 */
#include "game/hud/game-board.hpp"

namespace game {

void GameBoard::init(qv::Layer& layer, qv::Layer& controlLayer, const HudControls::Params& controls) {
    stage_.dataBlocks.loadGameAssets();
    layer_ = &layer;
    controlLayer_ = &controlLayer;
    frame_ = std::make_unique<HudFrame>(stage_, layer);
    controls_ = std::make_unique<HudControls>(stage_, controlLayer, controls);
}

void GameBoard::remove() {
    // The game's parts go first, while the layers they draw on are still set; the boss assets go
    // last, when no fight stage uses them.
    endGame();
    controls_.reset();
    frame_.reset();
    layer_ = controlLayer_ = nullptr;
    stage_.dataBlocks.unloadBossAssets();
}

ModeParts GameBoard::setGameMode(GameMode mode) {
    endGame();
    frame_->setGameMode(mode);
    banners_ = std::make_unique<Banners>(stage_, *layer_);
    companions_ = std::make_unique<Companions>(stage_, *layer_, characterManager_, mode);
    const bool isFight = mode == GAME_MODE_MONSTER_FIGHT;
    if (PROGRESS_METER_CONFIGURED && mode != GAME_MODE_GEM_COLLECTOR && mode != GAME_MODE_TIME_ATTACK) {
        progressMeter_ = std::make_unique<ProgressMeter>(stage_, *layer_, isFight);
    }
    if (isFight) {
        // The fight stage draws the boss from this atlas as soon as it is built, so loading comes
        // first.
        stage_.dataBlocks.loadBossAssets();
        fightStage_ = std::make_unique<FightStage>(stage_, *layer_);
    }
    // Comes after the companions and meter exist, so that both start from a full board.
    if (mode == GAME_MODE_ARCADE) updateArcadeTileCounter(BOARD_CELLS);
    return {*frame_, *banners_, *companions_, progressMeter_.get(), fightStage_.get()};
}

void GameBoard::endGame() {
    fightStage_.reset();
    progressMeter_.reset();
    companions_.reset();
    banners_.reset();
}

void GameBoard::chainEnded() {
    if (fightStage_) fightStage_->endWarnings();
}

void GameBoard::progressUpdate(float percent) {
    if (progressMeter_) progressMeter_->update(percent);
}

void GameBoard::updateArcadeTileCounter(int counter) {
    if (!companions_) return;
    companions_->updateAttackScore(counter);
    // The meter shows the share already cleared: with all cells left it is at 0, with a quarter
    // left at 75, with none at 100.
    progressUpdate(100 - static_cast<float>(counter) * 100 / BOARD_CELLS);
}

}  // namespace game
