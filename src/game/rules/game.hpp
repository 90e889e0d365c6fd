#pragma once

#include "game/rules/game-handler.hpp"

namespace game {

/// The rules of play and what they act on, wired once, here. The application makes one, and the screens
/// drive it through the game controller, the level manager and the swipe engine.
///
/// Calls go down the last three: the controller starts and ends games, the swipe engine runs their
/// flow on the board, the level manager runs each level and makes the mode's rules. Reports go back up
/// through interfaces that the callers declare: the board to the swipe engine as its `BoardDelegate`, the
/// rules and the level manager to the swipe engine as their `LevelEvents`, and both of those to the
/// controller as their `GameControl`.
///
/// So the three are made from the top: each is handed the ones below it before they exist, and only keeps
/// the reference, while the ones it reports to through an interface exist already.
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

    GameHandler gameHandler{{.stage = stage,
                             .gameData = gameData,
                             .records = records,
                             .services = services,
                             .gameScenes = gameScenes,
                             .gameBoard = gameBoard,
                             .levelManager = levelManager,
                             .swipeEngine = swipeEngine,
                             .pointsManager = pointsManager,
                             .musicManager = musicManager,
                             .backgroundManager = backgroundManager,
                             .cameraManager = cameraManager}};
    SwipeEngine swipeEngine{{.stage = stage,
                             .levelManager = levelManager,
                             .pointsManager = pointsManager,
                             .gameBoard = gameBoard,
                             .records = records,
                             .control = gameHandler}};
    LevelManager levelManager{{.stage = stage,
                               .gameConfig = records.gameConfig,
                               .services = services,
                               .gameBoard = gameBoard,
                               .levelTimer = levelTimer,
                               .musicManager = musicManager,
                               .scoreManager = scoreManager,
                               .cameraManager = cameraManager,
                               .backgroundManager = backgroundManager,
                               .events = swipeEngine,
                               .control = gameHandler},
                              {.stage = stage,
                               .events = swipeEngine,
                               .scoreManager = scoreManager,
                               .pointsManager = pointsManager,
                               .scorePanicManager = scorePanicManager,
                               .collectibleItemManager = collectibleItemManager,
                               .monsterFightManager = monsterFightManager}};
};

}  // namespace game
