#include "game/rules/board-touches.hpp"

#include <utility>

#include "zbt/utils.hpp"

namespace game {

BoardTouches::BoardTouches(const Stage& stage, CoreSwipe& core, LevelManager& levelManager,
                           GameBoard& gameBoard, TutorialHost& tutorial)
    : stage_(stage), core_(core), levelManager_(levelManager), gameBoard_(gameBoard), tutorial_(tutorial) {}

std::optional<Vec2> BoardTouches::pointOnBoard(const engine::TouchEvent& event) const {
    const zbt::ZBT& zbt = stage_.zbt;
    const Board& board = core_.board();
    const Vec2 inView{zbt::convertTouchPosX(zbt, event.pos.x, board.layer()),
                      zbt::convertTouchPosY(zbt, event.pos.y, board.layer())};
    const Vec2 point = inView * zbt.worldScale();
    return board.geometry.touchArea().contains(point) ? std::optional(point) : std::nullopt;
}

bool BoardTouches::tutorialAllows(Vec2 point) {
    Tut* tut = tutorial_.tutHandler();
    if (!tut) return true;
    if (!tut->isValidTouch(point)) return false;
    tut->hideArrow();
    return true;
}

void BoardTouches::resetTouch(bool deselect) {
    touchFingerId_.reset();
    selectedIndex_.reset();
    giveStepBack();
    gameBoard_.chainEnded();
    if (deselect) core_.deselectPiece(true);
}

void BoardTouches::giveStepBack() {
    if (!std::exchange(tutorialStepFingerId_, std::nullopt)) return;
    if (Tut* tut = tutorial_.tutHandler()) tut->showAgain();
}

/// A finger that comes down again has ended its last touch, even if its end was lost.
bool BoardTouches::isChainHeld(std::optional<int> besides) const {
    return touchFingerId_ && touchFingerId_ != besides && stage_.engine.input.isDown(*touchFingerId_);
}

void BoardTouches::endChain(bool resolve) {
    gameBoard_.chainEnded();
    core_.deselectPiece(resolve);
}

void BoardTouches::processTouchesDown(const engine::TouchEvent& event) {
    if (event.tapCount == 2) processDoubleTap(event);
    if (!core_.isStateReady()) return;
    if (Tut* tut = tutorial_.tutHandler(); tut && tut->step > Tut::STEP_3) {
        // The last finger to come down on the step owns it. The second touch of a double tap leaves the step
        // on screen, and its lift moves it on all the same.
        if (tut->isShowing() || !tutorialStepFingerId_) tutorialStepFingerId_ = event.idx;
        if (event.tapCount == 1) tut->wait();
        return;
    }
    if (event.tapCount >= 2) return;
    const auto point = pointOnBoard(event);
    if (!point || !tutorialAllows(*point)) return;

    const Index index = core_.board().geometry.getPieceIndex(*point);
    if (index.isValid() && takeChain(index, event.idx)) selectedIndex_ = index;
    levelManager_.updateFrowningKid(false);
}

/// A second finger may extend the chain that the first one holds, and then owns it. A chain whose touch was
/// cancelled waits for a finger that goes on from its last piece; anywhere else a touch starts a chain of
/// its own, as a first touch would.
bool BoardTouches::takeChain(Index index, int finger) {
    const zbt::ZBTList<Index>& chain = core_.selectingList();
    const bool isLeft = !isChainHeld(finger) && chain.length() > 0;
    bool taken = (isLeft && *chain.getLast() == index) || core_.selectPieceAtIndex(index);
    if (!taken && isLeft) {
        endChain(false);
        taken = core_.selectPieceAtIndex(index);
    }
    if (taken) touchFingerId_ = finger;
    return taken;
}

void BoardTouches::processTouchesMove(const engine::TouchEvent& event) {
    if (!core_.isStateReady() || touchFingerId_ != event.idx) return;
    if (const auto point = pointOnBoard(event)) {
        if (!tutorialAllows(*point)) return;
        const Index index = core_.board().geometry.getPieceIndex(*point);
        if (index.isValid() && core_.selectPieceAtIndex(index)) {
            levelManager_.modeRules().inSwipingCallback(core_.board()[index].value(),
                                                        core_.selectingList().length());
        }
    }
    levelManager_.updateFrowningKid(false);
}

void BoardTouches::endTouch(const engine::TouchEvent& event, Ending ending) {
    const bool isLift = ending == LIFTED && core_.isStateReady();
    if (tutorialStepFingerId_ == event.idx) {
        if (!isLift) return giveStepBack();
        tutorialStepFingerId_.reset();
        if (const Tut* tut = tutorial_.tutHandler(); tut && tut->isMaxStep()) return tutorial_.doneTutorial();
        return tutorial_.continueTutorial();
    }
    const bool ownedChain = touchFingerId_ == event.idx;
    if (ownedChain) touchFingerId_.reset();
    if (ending == LIFTED && !isLift) return;

    if (Tut* tut = tutorial_.tutHandler()) {
        // Only the finger that holds the step moves the tutorial on.
        if (tut->step > Tut::STEP_3) return;
        // The pointer stays away while another finger swipes along it.
        if (isLift || ownedChain || !isChainHeld()) tut->displayArrow();
    }
    if (!isLift) return;
    if (ownedChain) endChain(true);
    levelManager_.updateFrowningKid(true);
}

/// A double tap is not filtered in the power-up step, where the bomb may lie anywhere.
void BoardTouches::processDoubleTap(const engine::TouchEvent& event) {
    const auto point = pointOnBoard(event);
    const Tut* tut = tutorial_.tutHandler();
    if (!point || (tut && tut->step != Tut::STEP_3 && !tut->isValidTouch(*point))) return;
    if (const Index index = core_.board().geometry.getPieceIndex(*point); index.isValid()) {
        core_.activateSpecialPieceAtIndex(index);
        if (selectedIndex_ == index) resetTouch(true);
    }
    levelManager_.updateFrowningKid(false);
}

}  // namespace game
