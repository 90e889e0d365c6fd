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

LevelFlow::LevelFlow(const Needs& needs) : uses_(needs), scope_(needs.stage.engine.actions) {}

void LevelFlow::nextInFlow(double seconds, engine::Callback step) {
    ZBTTimer::restartTimer(timerId_, scope_, seconds, std::move(step));
}

void LevelFlow::setUpBoardForGame() {
    uses_.core.enableTiles(uses_.levelManager.modeRules().laysTiles());
    uses_.core.enableBlockedTiles(true);
    uses_.core.enableFreezeTimerPiece(true);
    uses_.core.resetBoard();
    calcPiecesGroup(uses_.levelManager.getCurrentLevelNo());
}

void LevelFlow::calcPiecesGroup(int levelBefore) {
    piecesGroup_ = uses_.levelManager.modeRules().getPiecesGroup(levelBefore, uses_.stage.engine.random);
}

// A new game: 2 s, the plates; 1 s, the fill; 1 s, the move check and `boardFilled`; 1.5 s, the level.

void LevelFlow::newGame(int firstLevel) {
    isLoadingGame_ = false;
    setUpBoardForGame();
    uses_.levelManager.newGame(firstLevel);
    awaitBoard();
    nextInFlow(PLATES_DELAY, [this] { uses_.core.prepareBoard(); });
}

void LevelFlow::loadGame(const SavedGame& savedGame) {
    if (savedGame.levelData.gameOver) return newGame(std::max(savedGame.levelData.level, 1));
    isLoadingGame_ = true;
    isAwaitingBoard_ = false;
    setUpBoardForGame();
    // The level first: the board draws the pieces of its empty cells by the level's weights.
    uses_.levelManager.loadLevelData(savedGame.levelData);
    if (const auto& board = savedGame.boardData) {
        piecesGroup_ = board->piecesGroup.value_or(piecesGroup_);
        uses_.core.loadGame(*board);
    } else {
        // An unreadable board would leave the level waiting for ever. A fresh one lets it go on.
        uses_.stage.engine.log("ERROR: invalid game data!");
        calcPiecesGroup(savedGame.levelData.level - 1);
        uses_.core.fillBoard();
    }
    uses_.levelManager.modeRules().boardLaid(piecesGroup_);
    uses_.pointsManager.init(savedGame.levelData.level);
    uses_.pointsManager.loadData(savedGame.pointData);
}

void LevelFlow::endGame() {
    scope_.clear();
    beforeSpecialPiece_.reset();
}

SavedGame LevelFlow::getSavedGame() const {
    SavedGame game = gameAsItStands();
    if (beforeSpecialPiece_) {
        const LevelData now = game.levelData;
        game = *beforeSpecialPiece_;
        game.levelData.gameOver = now.gameOver;
        game.levelData.remainingTime = now.remainingTime;
        game.levelData.isActiveZenMode = now.isActiveZenMode;
    }
    return game;
}

SavedGame LevelFlow::gameAsItStands() const {
    return {uses_.levelManager.getSaveLevelData(), uses_.pointsManager.getSavePointData(),
            getSaveBoardData()};
}

void LevelFlow::saveSoon() {
    if (!saveTimer_.isActive()) saveTimer_ = scope_.nextStep([this] { uses_.control.saveGame(); });
}

BoardData LevelFlow::getSaveBoardData() const {
    BoardData data = uses_.core.getSaveBoardData();
    if (isAwaitingBoard_ && uses_.core.board().allowTiles()) {
        // Saved without its tiles, the coming level would be continued as all but won.
        for (SavedCell& cell : data.board | std::views::join) cell.isContainTile = true;
    }
    return data;
}

void LevelFlow::awaitBoard() {
    isAwaitingBoard_ = true;
    uses_.pointsManager.init(uses_.levelManager.getCurrentLevelNo());
}

void LevelFlow::boardPrepared() {
    nextInFlow(FIRST_FILL_DELAY, [this] { newLevel(); });
}

void LevelFlow::newLevel() {
    if (uses_.tutorial.isDue()) {
        uses_.tutorial.setUpTutorial();
    } else {
        uses_.core.fillBoard();
    }
    uses_.levelManager.modeRules().boardLaid(piecesGroup_);
    isAwaitingBoard_ = false;
    uses_.touches.resetTouch(false);
}

/// A mode's very first board opens its rules page, once per player; the level starts when it closes.
void LevelFlow::boardFilled() {
    const GameMode mode = uses_.levelManager.getGameMode();
    if (!uses_.records.state.showedGameContextHelp.contains(mode)) {
        uses_.records.update([mode](PlayerState& state) { state.showedGameContextHelp.insert(mode); });
        // The page may close after the game has ended.
        uses_.control.showHelp(HelpId::GAME_MODE_CONTEXT, mode, true, scope_.bind([this] { beginPlay(); }));
    } else {
        levelStartTimer_ = ZBTTimer::startTimer(scope_, LEVEL_START_DELAY, [this] { beginPlay(); });
        uses_.control.saveGame();
    }
}

void LevelFlow::beginPlay() {
    if (std::exchange(isLoadingGame_, false)) {
        uses_.levelManager.continueLevel();
    } else {
        uses_.levelManager.startLevel();
    }
}

/// Each destruction restarts the one refill timer, so the refill follows the last of a burst of them.
void LevelFlow::piecesDestroyed(const Destruction& destruction) {
    if (uses_.levelManager.modeRules().cueSet() == CueSet::FRUIT) {
        uses_.stage.swipeAudio.playFruitDestroySound();
    } else {
        uses_.stage.swipeAudio.playPieceDestroySound();
    }
    nextInFlow(REFILL_DELAY, [this] { uses_.core.spawnNewPieces(); });
    if (destruction.count > 0) {
        uses_.levelManager.pointsAwarded(
            uses_.pointsManager.trackPoints(destruction.count, destruction.isPerfectMatch), destruction);
        // A destruction can win its level before it is scored: the last tile goes among its hits, or the
        // first bomb of a chain reaction meets the goal. The won level is saved with all of them.
        if (uses_.levelManager.isLevelCompleted()) saveSoon();
        uses_.touches.resetTouch(false);
        if (Tut* tut = uses_.tutorial.tutHandler()) tut->wait();
    }
    if (!uses_.core.isSpecialPieceAtWork()) beforeSpecialPiece_.reset();
}

void LevelFlow::specialPieceWillWork() {
    beforeSpecialPiece_ = gameAsItStands();
}

void LevelFlow::noVailableMoves() {
    uses_.core.prepareShuffleBoard();
    uses_.touches.resetTouch(true);
    uses_.levelManager.noMoves();
    ZBTTimer::startTimer(scope_, SHUFFLE_DELAY, [this] { uses_.core.shuffleBoard(); });
}

// The level-up: the goal is met, the board settles, the mode lets it go on, the board is cleared and the
// next level is filled and started.

void LevelFlow::prepareLevelUp() {
    uses_.touches.resetTouch(false);
    if (uses_.levelManager.isGameOver()) return;
    // A continued level can be won before it has started, and must not start afterwards.
    levelStartTimer_.stop();
    isLoadingGame_ = false;
    uses_.core.prepareLevelUp();
    if (!uses_.levelManager.isLevelCompleted()) saveSoon();
    uses_.levelManager.completeLevel();
    uses_.core.settle();
}

void LevelFlow::doLevelUp() {
    calcPiecesGroup(uses_.levelManager.getCurrentLevelNo());
    uses_.levelManager.shouldChangeBackground(
        uses_.levelManager.getCurrentLevelNo() % LEVELS_PER_BACKGROUND == 0);
    nextInFlow(LEVEL_UP_DELAY, [this] { uses_.core.clearBoard(); });
    uses_.levelManager.newLevel();
    awaitBoard();
}

void LevelFlow::notifyLevelUp() {
    nextInFlow(LEVEL_UP_DELAY, [this] { newLevel(); });
}

void LevelFlow::timerElapsed() {
    levelStartTimer_.stop();
    uses_.touches.resetTouch(true);
    uses_.core.prepareGameOver();
}

}  // namespace game
