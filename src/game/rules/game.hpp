#pragma once

#include "game/data/save-game.hpp"
#include "game/effects/stage.hpp"
#include "game/hud/game-board.hpp"
#include "game/rules/game-handler.hpp"
#include "game/rules/level-manager.hpp"
#include "game/rules/level-timer.hpp"
#include "game/rules/mode-managers.hpp"
#include "game/rules/play-services.hpp"
#include "game/rules/swipe-engine-delegate.hpp"
#include "game/services/services.hpp"

namespace game {

/// The rules of play and what they act on. The application makes one, and the screens drive it.
struct Game {
    const Stage& stage;
    zbt::ZbTAudio& audio;
    const GameData& gameData;
    Records& records;
    Services& services;
    GameScenes& gameScenes;

    MusicManager musicManager{stage};
    PointsManager pointsManager;
    ScoreManager scoreManager;
    BackgroundManager backgroundManager{stage};
    CameraManager cameraManager{stage.engine};
    TimerManager levelTimer{stage.engine};
    ScorePanicManager scorePanicManager;
    CollectibleItemManager collectibleItemManager;
    MonsterFightManager monsterFightManager;
    GameBoard gameBoard{stage};
    SwipeEngine swipeEngine{*this};
    LevelManager levelManager{*this};
    GameHandler gameHandler{*this};
};

}  // namespace game
