/*
 * Keeps the tutorial's life in one pointer: tutHandler_ is set while a tutorial runs and null
 * otherwise. setUpTutorial makes it, startTutorial shows the first step, and continueTutorial
 * moves on until no step is left. Finishing clears the records' flags; endGame leaves them set, so
 * isDue holds again for the next level.
 */
#include "game/rules/tutorial-host.hpp"

#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

/// The countdown runs this long into the tutorial, and then stands until its end.
constexpr double TUTORIAL_CLOCK_DELAY = 2;

}  // namespace

TutorialHost::TutorialHost(const Stage& stage, CoreSwipe& core, GameBoard& gameBoard,
                           LevelManager& levelManager, Records& records)
    : stage_(stage),
      core_(core),
      gameBoard_(gameBoard),
      levelManager_(levelManager),
      records_(records),
      scope_(stage.engine.actions) {}

bool TutorialHost::isDue() const {
    const PlayerState& state = records_.state;
    return !tutHandler_ && (state.isShowGameplayTut == true || state.isShowZenModeTut == true);
}

/// The flags stay set until the tutorial is finished, so that one left through the menu comes back whole.
void TutorialHost::setUpTutorial() {
    tutHandler_ = std::make_unique<Tut>(stage_, *core_.board().layer(), gameBoard_.controlLayer(),
                                        core_.fillBoardForTutorial());
    if (records_.state.isShowGameplayTut == false) tutHandler_->step = Tut::maxStep - 1;  // the Zen hint
}

void TutorialHost::startTutorial() {
    if (!tutHandler_) return;
    // doneTutorial leaves this timer pending, so the callback looks again. A tutorial finished
    // after 1 second would otherwise have the level paused at 2, with no tutorial left to resume
    // it.
    zbt::ZBTTimer::startTimer(scope_, TUTORIAL_CLOCK_DELAY, [this] {
        if (tutHandler_) levelManager_.pauseLevel();
    });
    stage_.dataBlocks.loadtutorialAssets();
    tutHandler_->start();
}

void TutorialHost::continueTutorial() {
    // A false from start() means that there was no further step to show.
    if (tutHandler_ && !tutHandler_->start()) doneTutorial();
}

void TutorialHost::doneTutorial() {
    dropTutorial();
    levelManager_.resumeLevel();
    records_.update([](PlayerState& state) {
        state.isShowGameplayTut = state.isShowZenModeTut = false;
        state.showedTutorial = true;
    });
}

void TutorialHost::endGame() {
    // A pause still pending here could otherwise strike the next game's tutorial.
    scope_.clear();
    dropTutorial();
}

void TutorialHost::dropTutorial() {
    tutHandler_.reset();
    // endGame comes here without a tutorial too, so unloading must bear assets that were not
    // loaded.
    stage_.dataBlocks.unloadtutorialAssets();
}

bool TutorialHost::checkTutRequireCount(int count) const {
    return !tutHandler_ || tutHandler_->checkRequireCount(count);
}

void TutorialHost::awardPlaced(int value, Index index) {
    if (tutHandler_ && value == BOMB_PIECE_VALUE) tutHandler_->addInfo({index});
}

}  // namespace game
