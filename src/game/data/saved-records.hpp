#pragma once

#include <array>
#include <optional>
#include <set>

#include "game/data/game-mode.hpp"
#include "game/data/swipe-constants.hpp"
#include "zbt/record.hpp"

// What the game stores, and its translation to and from record trees. A field that a file lacks, or holds
// with the wrong kind, is absent; the defaults here are for a missing file and are never merged in.

namespace game {

struct PlayerState {
    using Flag = std::optional<bool>;

    Flag firstRun = true;
    Flag showedTutorial = false;
    Flag isShowGameplayTut = true;
    Flag isShowZenModeTut = true;
    std::optional<int> rewardCheckCount;       ///< Games started.
    std::set<GameMode> showedGameContextHelp;  ///< The modes whose rules page has been seen.
    Flag showedGameCircleDialog;
    Flag didRateApp;
    Flag didFollowTwitter;
    Flag didLikeZorbelt;
    Flag didLikeApp;
    Flag didShareFB;
};

struct GameConfig {
    std::optional<bool> music = true;
    std::optional<bool> sfx = true;
    std::optional<double> musicVolume = 0.8;
    std::optional<double> sfxVolume = 0.8;

    /// No screen has a switch to turn sound back on, so an absent one counts as on.
    bool isMusicOn() const { return music.value_or(true); }
    bool isSfxOn() const { return sfx.value_or(true); }
};

/// Play statistics. Nothing reads or changes them, so they are carried from load to save as they are.
struct Audit {
    zbt::Record record = initial();

    static zbt::Record initial();
};

struct SavedCell {
    int value = 0;       ///< 0 in the middle of a refill.
    int colorValue = 0;  ///< Of a blend.
    bool isContainLockedPiece = false;
    bool isContainFrozenPiece = false;
    bool isContainTile = false;
};

struct BoardData {
    std::array<std::array<SavedCell, BOARD_COLS>, BOARD_ROWS> board;
    std::optional<int> piecesGroup;
};

/// Of the four mode blocks, only the one of the mode in play is saved.
struct LevelData {
    bool gameOver = false;
    int level = 0;
    int score = 0;
    int remainingTime = 0;
    GameMode mode = GAME_MODE_ARCADE;
    bool isActiveZenMode = false;
    std::optional<PerColor<int>> collectibleItems;
    std::optional<int> itemAnyQty;
    std::optional<int> scorePanicScore;
    std::optional<int> attackedHP;
};

struct PointData {
    int levelPoints = 0;
};

struct SavedGame {
    LevelData levelData;
    PointData pointData;
    /// Absent when the board is missing or damaged: the level goes on, on a fresh board.
    std::optional<BoardData> boardData;
};

zbt::Record toRecord(const PlayerState& state);
zbt::Record toRecord(const GameConfig& config);
zbt::Record toRecord(const SavedGame& game);

PlayerState readPlayerState(const zbt::Record& record);
GameConfig readGameConfig(const zbt::Record& record);
/// The whole game is checked before any of it is handed out: nothing if its level or points are damaged,
/// no board if only the board is.
std::optional<SavedGame> readSavedGame(const zbt::Record& record);

}  // namespace game
