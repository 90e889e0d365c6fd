#include "game/rules/level-flow.hpp"

#include <ranges>
#include <utility>

#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

// The flow's pauses, in seconds.
constexpr double PLATES_DELAY = 2;
constexpr double FIRST_FILL_DELAY = 1;
constexpr double LEVEL_START_DELAY = 1.5;
constexpr double REFILL_DELAY = 0.5;
constexpr double SHUFFLE_DELAY = 1;
constexpr double LEVEL_UP_DELAY = 0.05;

/// Every third level comes with the next background.
constexpr int LEVELS_PER_BACKGROUND = 3;

}  // namespace

using zbt::ZBTTimer;

LevelFlow::LevelFlow(const Needs& needs)
    : stage_(needs.stage),
      core_(needs.core),
      levelManager_(needs.levelManager),
      pointsManager_(needs.pointsManager),
      records_(needs.records),
      control_(needs.control),
      tutorial_(needs.tutorial),
      touches_(needs.touches),
      scope_(needs.stage.engine.actions) {}

void LevelFlow::nextInFlow(double seconds, engine::Callback step) {
    ZBTTimer::restartTimer(timerId_, scope_, seconds, std::move(step));
}

void LevelFlow::setUpBoardForGame() {
    core_.enableTiles(levelManager_.modeRules().laysTiles());
    core_.enableBlockedTiles(true);
    core_.enableFreezeTimerPiece(true);
    core_.resetBoard();
    calcPiecesGroup(levelManager_.getCurrentLevelNo());
}

void LevelFlow::calcPiecesGroup(int levelBefore) {
    piecesGroup_ = levelManager_.modeRules().getPiecesGroup(levelBefore, stage_.engine.random);
}

// A new game: 2 s, the plates; 1 s, the fill; 1 s, the move check and `boardFilled`; 1.5 s, the level.

void LevelFlow::newGame(int firstLevel) {
    isLoadingGame_ = false;
    setUpBoardForGame();
    levelManager_.newGame(firstLevel);
    awaitBoard();
    nextInFlow(PLATES_DELAY, [this] { core_.prepareBoard(); });
}

void LevelFlow::loadGame(const SavedGame& savedGame) {
    if (savedGame.levelData.gameOver) return newGame(std::max(savedGame.levelData.level, 1));
    isLoadingGame_ = true;
    isAwaitingBoard_ = false;
    setUpBoardForGame();
    // The level first: the board draws the pieces of its empty cells by the level's weights.
    levelManager_.loadLevelData(savedGame.levelData);
    if (const auto& board = savedGame.boardData) {
        piecesGroup_ = board->piecesGroup.value_or(piecesGroup_);
        core_.loadGame(*board);
    } else {
        // An unreadable board would leave the level waiting for ever. A fresh one lets it go on.
        stage_.engine.log("ERROR: invalid game data!");
        calcPiecesGroup(savedGame.levelData.level - 1);
        core_.fillBoard();
    }
    pointsManager_.init(savedGame.levelData.level);
    pointsManager_.loadData(savedGame.pointData);
}

void LevelFlow::endGame() {
    scope_.clear();
}

BoardData LevelFlow::getSaveBoardData() const {
    BoardData data = core_.getSaveBoardData();
    if (isAwaitingBoard_ && core_.board().allowTiles()) {
        // Saved without its tiles, the coming level would be continued as all but won.
        for (SavedCell& cell : data.board | std::views::join) cell.isContainTile = true;
    }
    return data;
}

void LevelFlow::awaitBoard() {
    isAwaitingBoard_ = true;
    pointsManager_.init(levelManager_.getCurrentLevelNo());
}

void LevelFlow::boardPrepared() {
    nextInFlow(FIRST_FILL_DELAY, [this] { newLevel(); });
}

void LevelFlow::newLevel() {
    if (tutorial_.isDue()) {
        tutorial_.setUpTutorial();
    } else {
        core_.fillBoard();
    }
    isAwaitingBoard_ = false;
    touches_.resetTouch(false);
}

/// A mode's very first board opens its rules page, once per player; the level starts when it closes.
void LevelFlow::boardFilled() {
    const GameMode mode = levelManager_.getGameMode();
    if (!records_.state.showedGameContextHelp.contains(mode)) {
        records_.update([mode](PlayerState& state) { state.showedGameContextHelp.insert(mode); });
        control_.showHelp(HelpId::GAME_MODE_CONTEXT, mode, true, [this] { beginPlay(); });
    } else {
        levelStartTimer_ = ZBTTimer::startTimer(scope_, LEVEL_START_DELAY, [this] { beginPlay(); });
        control_.saveGame();
    }
}

void LevelFlow::beginPlay() {
    if (std::exchange(isLoadingGame_, false)) {
        levelManager_.continueLevel();
    } else {
        levelManager_.startLevel();
    }
}

/// Each destruction restarts the one refill timer, so the refill follows the last of a burst of them.
void LevelFlow::piecesDestroyed(const Destruction& destruction) {
    if (levelManager_.modeRules().cueSet() == CueSet::FRUIT) {
        stage_.swipeAudio.playFruitDestroySound();
    } else {
        stage_.swipeAudio.playPieceDestroySound();
    }
    nextInFlow(REFILL_DELAY, [this] { core_.spawnNewPieces(); });
    if (destruction.count == 0) return;

    levelManager_.pointsAwarded(pointsManager_.trackPoints(destruction.count, destruction.isPerfectMatch),
                                destruction);
    touches_.resetTouch(false);
    if (Tut* tut = tutorial_.tutHandler()) tut->wait();
}

void LevelFlow::noVailableMoves() {
    core_.prepareShuffleBoard();
    touches_.resetTouch(true);
    levelManager_.noMoves();
    ZBTTimer::startTimer(scope_, SHUFFLE_DELAY, [this] { core_.shuffleBoard(); });
}

// The level-up: the goal is met, the board settles, the mode lets it go on, the board is cleared and the
// next level is filled and started.

void LevelFlow::prepareLevelUp() {
    touches_.resetTouch(false);
    if (levelManager_.isGameOver()) return;
    // A continued level can be won before it has started, and must not start afterwards.
    levelStartTimer_.stop();
    isLoadingGame_ = false;
    core_.prepareLevelUp();
    levelManager_.completeLevel();
    core_.settle();
}

void LevelFlow::doLevelUp() {
    calcPiecesGroup(levelManager_.getCurrentLevelNo());
    levelManager_.shouldChangeBackground(levelManager_.getCurrentLevelNo() % LEVELS_PER_BACKGROUND == 0);
    nextInFlow(LEVEL_UP_DELAY, [this] { core_.clearBoard(); });
    levelManager_.newLevel();
    awaitBoard();
}

void LevelFlow::notifyLevelUp() {
    nextInFlow(LEVEL_UP_DELAY, [this] { newLevel(); });
}

void LevelFlow::timerElapsed() {
    levelStartTimer_.stop();
    touches_.resetTouch(true);
    core_.prepareGameOver();
}

}  // namespace game
