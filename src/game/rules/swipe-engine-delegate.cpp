/*
 * Drives a game from its first board through play, level-ups and game over, standing between the
 * board core and the rest of the game. The main path is a chain of timed steps: the board is
 * prepared, filled, played, refilled after each destruction, cleared at a level-up and filled
 * again. The core reports the end of a step through the delegate methods, and these schedule the
 * next one on a shared timer. Touches go the other way, from screen position to board index to
 * selection in the core, and a running tutorial can hold them back. All timers share one scope,
 * which `endGame` clears.
 */
#include "game/rules/swipe-engine-delegate.hpp"

#include <ranges>
#include <utility>

#include "game/rules/game.hpp"
#include "zbt/utils.hpp"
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
constexpr double TUTORIAL_CLOCK_DELAY = 2;

}  // namespace

using zbt::ZBTTimer;

// The core receives this object while it is still being built: the members declared after `core_`
// do not exist yet, so the core's constructor must not call back.
SwipeEngine::SwipeEngine(Game& game)
    : game_(game), core_(game.stage, *this), scope_(game.stage.engine.actions) {}

// The flow of a game.

void SwipeEngine::nextInFlow(double seconds, engine::Callback step) {
    // All flow steps share one handle, so a new step cancels the one still waiting. A level-up's
    // clearing thus takes the place of a refill that has not happened yet.
    ZBTTimer::restartTimer(timerId_, scope_, seconds, std::move(step));
}

void SwipeEngine::setUpBoardForGame() {
    core_.enableTiles(game_.levelManager.isInArcadeMode());
    core_.enableBlockedTiles(true);
    core_.enableFreezeTimerPiece(true);
    core_.resetBoard();
    calcPiecesGroup(game_.levelManager.getCurrentLevelNo());
}

void SwipeEngine::calcPiecesGroup(int levelBefore) {
    if (game_.levelManager.isInMonsterFightMode()) {
        // Only the last branch depends on the level. There `levelBefore` 0 gives group 1, 1 to 3
        // give the last gem group, and 4 to 6 give group 2.
        piecesGroup_ = STONE_GROUP;
    } else if (isInScorePanicMode()) {
        piecesGroup_ = game_.stage.engine.random.range(FIRST_FRUIT_GROUP, LAST_FRUIT_GROUP);
    } else {
        piecesGroup_ = piecesGroupAfterLevel(levelBefore);
    }
}

void SwipeEngine::newGame(int firstLevel) {
    isLoadingGame_ = false;
    setUpBoardForGame();
    game_.levelManager.newGame(firstLevel);
    // This reads the current level number for the points, so the level manager must have set it
    // first.
    awaitBoard();
    nextInFlow(PLATES_DELAY, [this] { core_.prepareBoard(); });
}

void SwipeEngine::loadGame(const SavedGame& savedGame) {
    // A save of a finished game starts afresh on the level it had reached, and a level below 1
    // counts as 1.
    if (savedGame.levelData.gameOver) return newGame(std::max(savedGame.levelData.level, 1));
    isLoadingGame_ = true;
    isAwaitingBoard_ = false;
    setUpBoardForGame();
    // The level first: the board draws the pieces of its empty cells by the level's weights.
    game_.levelManager.loadLevelData(savedGame.levelData);
    if (const auto& board = savedGame.boardData) {
        // The saved group replaces the one just worked out, which in score panic mode is a random
        // draw. A save without a group keeps the new one.
        piecesGroup_ = board->piecesGroup.value_or(piecesGroup_);
        core_.loadGame(*board);
    } else {
        // An unreadable board would leave the level waiting for ever. A fresh one lets it go on.
        game_.stage.engine.log("ERROR: invalid game data!");
        calcPiecesGroup(savedGame.levelData.level - 1);
        core_.fillBoard();
    }
    // `init` sets the level's points to zero, so the saved points must be loaded after it.
    game_.pointsManager.init(savedGame.levelData.level);
    game_.pointsManager.loadData(savedGame.pointData);
}

void SwipeEngine::endGame() {
    // The timers go first, so that no delayed step can act on a board or level that is being
    // ended.
    scope_.clear();
    resetTouch(false);
    dropTutorial();
    core_.endGame();
    game_.levelManager.endGame();
}

BoardData SwipeEngine::getSaveBoardData() const {
    BoardData data = core_.getSaveBoardData();
    if (isAwaitingBoard_ && board().allowTiles) {
        // Saved without its tiles, the coming level would be continued as all but won.
        for (SavedCell& cell : data.board | std::views::join) cell.isContainTile = true;
    }
    return data;
}

void SwipeEngine::awaitBoard() {
    isAwaitingBoard_ = true;
    // Besides setting the new target, this opens the points again if the last level had closed
    // them.
    game_.pointsManager.init(game_.levelManager.getCurrentLevelNo());
}

void SwipeEngine::boardPrepared() {
    nextInFlow(FIRST_FILL_DELAY, [this] { newLevel(); });
}

void SwipeEngine::newLevel() {
    const PlayerState& state = game_.records.state;
    if (!tutHandler_ && (state.isShowGameplayTut == true || state.isShowZenModeTut == true)) {
        // The tutorial lays its own board through `fillBoardForTutorial`, so just one of the two
        // branches fills it.
        setUpTutorial();
    } else {
        core_.fillBoard();
    }
    isAwaitingBoard_ = false;
    resetTouch(false);
}

void SwipeEngine::boardFilled() {
    const GameMode mode = game_.levelManager.getGameMode();
    PlayerState& state = game_.records.state;
    // `insert` reports true only the first time a mode is met. Play then begins from the help's
    // callback instead of after the usual 1.5 seconds.
    if (state.showedGameContextHelp.insert(mode).second) {
        game_.gameHandler.showHelp("gameModeContext", mode, true, [this] { beginPlay(); });
        game_.gameData.saveState(state);
    } else {
        // The handle is kept so that a win or the end of the time can cancel a start that is still
        // waiting.
        levelStartTimer_ = ZBTTimer::startTimer(scope_, LEVEL_START_DELAY, [this] { beginPlay(); });
        game_.gameHandler.saveGame();
    }
}

void SwipeEngine::beginPlay() {
    // The flag is read and cleared in one go: only the first level after a load is continued, and
    // later ones start normally.
    if (std::exchange(isLoadingGame_, false)) {
        game_.levelManager.continueLevel();
    } else {
        game_.levelManager.startLevel();
    }
}

void SwipeEngine::piecesDestroyed(const Destruction& destruction) {
    if (isInScorePanicMode()) {
        game_.stage.swipeAudio.playFruitDestroySound();
    } else {
        game_.stage.swipeAudio.playPieceDestroySound();
    }
    // The refill is due even when no pieces were counted. Another destruction within the half
    // second puts it off again.
    nextInFlow(REFILL_DELAY, [this] { core_.spawnNewPieces(); });
    if (destruction.count == 0) return;

    game_.levelManager.pointsAwarded(
        game_.pointsManager.trackPoints(destruction.count, destruction.isPerfectMatch), destruction);
    // `trackPoints` has already added this destruction, so the progress includes it. On level 1
    // the goal of 1000 points takes 100 pieces at the plain rate.
    if (isInScorePanicMode() && game_.pointsManager.getProgress() >= 100) prepareLevelUp();
    resetTouch(false);
    if (tutHandler_) tutHandler_->wait();
}

void SwipeEngine::noVailableMoves() {
    core_.prepareShuffleBoard();
    resetTouch(true);
    game_.levelManager.noMoves();
    // This timer is separate from the flow's handle, so it neither cancels a waiting step nor is
    // cancelled by the next one.
    ZBTTimer::startTimer(scope_, SHUFFLE_DELAY, [this] { core_.shuffleBoard(); });
}

void SwipeEngine::prepareLevelUp() {
    resetTouch(false);
    // Once the game is over, a goal met late no longer wins the level.
    if (game_.levelManager.isGameOver()) return;
    // A continued level can be won before it has started, and must not start afterwards.
    levelStartTimer_.stop();
    isLoadingGame_ = false;
    core_.prepareLevelUp();
    game_.levelManager.completeLevel();
    // Settling comes last, after both the board and the level have been told of the win.
    core_.settle();
}

void SwipeEngine::doLevelUp() {
    // The number is still that of the level just won, as `newLevel` has yet to run. The background
    // is told to change after levels 3, 6, 9 and so on.
    calcPiecesGroup(game_.levelManager.getCurrentLevelNo());
    game_.levelManager.shouldChangeBackground(game_.levelManager.getCurrentLevelNo() % 3 == 0);
    // The short delay lets `newLevel` and `awaitBoard` below finish before the board is cleared.
    nextInFlow(LEVEL_UP_DELAY, [this] { core_.clearBoard(); });
    game_.levelManager.newLevel();
    awaitBoard();
}

void SwipeEngine::notifyLevelUp() {
    nextInFlow(LEVEL_UP_DELAY, [this] { newLevel(); });
}

void SwipeEngine::timerElapsed() {
    // Without this, a level whose time has run out could still be started by the waiting timer.
    levelStartTimer_.stop();
    resetTouch(true);
    core_.prepareGameOver();
}

// Touches.

std::optional<Vec2> SwipeEngine::pointOnBoard(const engine::TouchEvent& event) const {
    const zbt::ZBT& zbt = game_.stage.zbt;
    const Vec2 inView{zbt::convertTouchPosX(zbt, event.pos.x, board().layer),
                      zbt::convertTouchPosY(zbt, event.pos.y, board().layer)};
    // The touch band is measured in world units, so the view position is scaled before the test. A
    // point outside the band gives no value.
    const Vec2 point = inView * zbt.worldScale();
    return board().geometry.touchArea().contains(point) ? std::optional(point) : std::nullopt;
}

bool SwipeEngine::tutorialAllows(Vec2 point) {
    if (!tutHandler_) return true;
    if (!tutHandler_->isValidTouch(point)) return false;
    // Asking also has an effect: an accepted touch hides the arrow, and `processTouchesUp` brings
    // it back in the early steps.
    tutHandler_->hideArrow();
    return true;
}

void SwipeEngine::resetTouch(bool deselect) {
    touchFingerId_.reset();
    selectedIndex_.reset();
    game_.gameBoard.chainEnded();
    // Callers pass false when the core's selection is not to be dropped from here; the finger and
    // the shown chain are forgotten either way.
    if (deselect) core_.deselectPiece(true);
}

void SwipeEngine::processTouchesDown(const engine::TouchEvent& event) {
    if (event.tapCount == 2) processDoubleTap(event);
    // A second tap has been dealt with above, even while the board is not ready, and it must not
    // begin a chain as well.
    if (event.tapCount >= 2 || !isStateReady()) return;
    if (tutHandler_ && tutHandler_->step > Tut::STEP_3) return tutHandler_->wait();
    const auto point = pointOnBoard(event);
    if (!point || !tutorialAllows(*point)) return;

    // A chain outlasts a cancelled touch. Its finger may never come back, so the next one inherits it.
    if (touchFingerId_ && !game_.stage.engine.input.isDown(*touchFingerId_)) touchFingerId_ = event.idx;
    const Index index = board().geometry.getPieceIndex(*point);
    if (index.isValid() && core_.selectPieceAtIndex(index)) {
        selectedIndex_ = index;
        touchFingerId_ = event.idx;
    }
    game_.levelManager.updateFrowningKid(false);
}

void SwipeEngine::processTouchesMove(const engine::TouchEvent& event) {
    // Without an owning finger the comparison fails, so moves count only after a touch has taken a
    // chain.
    if (!isStateReady() || touchFingerId_ != event.idx) return;
    if (const auto point = pointOnBoard(event)) {
        if (!tutorialAllows(*point)) return;
        const Index index = board().geometry.getPieceIndex(*point);
        if (index.isValid() && core_.selectPieceAtIndex(index)) {
            // The mode hears of the chain only when the core accepts the piece, and gets the
            // length after that change.
            game_.levelManager.modeRules().inSwipingCallback(board()[index].value(),
                                                             core_.selectingList().length());
        }
    }
    game_.levelManager.updateFrowningKid(false);
}

void SwipeEngine::processTouchesUp(const engine::TouchEvent& event) {
    if (!isStateReady()) return;
    if (tutHandler_) {
        if (tutHandler_->isMaxStep()) return doneTutorial();
        // Past step 3, lifting a finger moves the tutorial on and leaves the chain alone. Earlier
        // steps go on below as in normal play.
        if (tutHandler_->step > Tut::STEP_3) return continueTutorial();
        tutHandler_->displayArrow();
    }
    if (touchFingerId_ == event.idx) {
        game_.gameBoard.chainEnded();
        core_.deselectPiece(true);
    }
    game_.levelManager.updateFrowningKid(true);
}

void SwipeEngine::processDoubleTap(const engine::TouchEvent& event) {
    const auto point = pointOnBoard(event);
    // During the tutorial, step 3 takes a double tap anywhere in the band, while other steps take
    // it only at a valid spot.
    if (!point || (tutHandler_ && tutHandler_->step != Tut::STEP_3 && !tutHandler_->isValidTouch(*point)))
        return;
    if (const Index index = board().geometry.getPieceIndex(*point); index.isValid()) {
        core_.activateSpecialPieceAtIndex(index);
        // The first tap may have begun a chain on this very piece, which must be dropped once the
        // piece is activated.
        if (selectedIndex_ == index) resetTouch(true);
    }
    game_.levelManager.updateFrowningKid(false);
}

// The tutorial.

/// The flags stay set until the tutorial is finished, so that one left through the menu comes back whole.
void SwipeEngine::setUpTutorial() {
    tutHandler_ = std::make_unique<Tut>(game_.stage, *board().layer, game_.gameBoard.controlLayer(),
                                        core_.fillBoardForTutorial());
    if (game_.records.state.isShowGameplayTut == false) tutHandler_->step = Tut::maxStep - 1;  // the Zen hint
}

void SwipeEngine::startTutorial() {
    if (!tutHandler_) return;
    ZBTTimer::startTimer(scope_, TUTORIAL_CLOCK_DELAY, [this] {
        // The tutorial may have ended during the two seconds, and pausing then would stop the
        // clock with nobody left to resume it.
        if (tutHandler_) game_.levelManager.pauseLevel();
    });
    game_.stage.dataBlocks.loadtutorialAssets();
    tutHandler_->start();
}

void SwipeEngine::continueTutorial() {
    // `start` returns false when the tutorial cannot go on, and that finishes it. Without a
    // tutorial this does nothing, so each spawned piece may call it.
    if (tutHandler_ && !tutHandler_->start()) doneTutorial();
}

void SwipeEngine::doneTutorial() {
    dropTutorial();
    game_.levelManager.resumeLevel();
    PlayerState& state = game_.records.state;
    // Both flags are cleared and saved together, so `newLevel` does not set the tutorial up again.
    state.isShowGameplayTut = state.isShowZenModeTut = false;
    state.showedTutorial = true;
    game_.gameData.saveState(state);
}

void SwipeEngine::dropTutorial() {
    tutHandler_.reset();
    game_.stage.dataBlocks.unloadtutorialAssets();
}

bool SwipeEngine::checkTutRequireCount(int count) const {
    return !tutHandler_ || tutHandler_->checkRequireCount(count);
}

void SwipeEngine::awardPlaced(int value, Index index) {
    if (tutHandler_ && value == BOMB_PIECE_VALUE) tutHandler_->addInfo({index});
}

// What is simply passed on.

int SwipeEngine::getMaxBlockedTiles() const {
    // The `game::` prefix is needed because the member of the same name hides the free function.
    return game::getMaxBlockedTiles(game_.levelManager.getCurrentLevelNo());
}

int SwipeEngine::getMaxLockCoverPieces() const {
    return game::getMaxLockCoverPieces(game_.levelManager.getCurrentLevelNo());
}

int SwipeEngine::getMaxFrozenPieces() const {
    return game::getMaxFrozenPieces(game_.levelManager.getCurrentLevelNo());
}

std::optional<int> SwipeEngine::drawWeightedPieceValue() {
    // No value means that the mode has no weights and leaves the draw to the board.
    if (!game_.levelManager.isInMonsterFightMode()) return std::nullopt;
    return game_.monsterFightManager.getRandomPieceValue(game_.stage.engine.random);
}

bool SwipeEngine::isInScorePanicMode() const {
    return game_.levelManager.isInScorePanicMode();
}

void SwipeEngine::doneNoMoves() {
    game_.levelManager.doneNoMoves();
}

void SwipeEngine::pieceColorDestroyed(int value, Vec2 pos, bool matched) {
    // The play screen's layer is not enlarged with the board's.
    game_.levelManager.modeRules().pieceColorDestroyed(value, pos * board().layer->getScl(), matched);
}

void SwipeEngine::updateArcadeTileCounter(int tilesLeft) {
    game_.gameBoard.updateArcadeTileCounter(tilesLeft);
}

void SwipeEngine::bombExploded() {
    game_.levelManager.updateAfterBombExploded();
}

void SwipeEngine::freezeLevelTimer(int duration) {
    // The piece may have won the level, and a freeze does not carry over to the next.
    if (!game_.levelManager.isLevelCompleted()) game_.levelManager.freezeLevelTimer(duration);
}

void SwipeEngine::piecesSpawned() {
    game_.levelManager.modeRules().piecesSpawned();
}

void SwipeEngine::readyForLevelUp() {
    // The mode decides what happens before the level-up; the default rules ask for it at once.
    game_.levelManager.modeRules().readyForLevelUp();
}

void SwipeEngine::readyForGameOver() {
    game_.levelManager.processGameOver();
}

void SwipeEngine::boardCleared() {
    game_.levelManager.boardCleared();
}

}  // namespace game
