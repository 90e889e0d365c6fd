#include "game/rules/board-touches.hpp"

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
    tutorialStepFingerId_.reset();
    gameBoard_.chainEnded();
    if (deselect) core_.deselectPiece(true);
}

void BoardTouches::processTouchesDown(const engine::TouchEvent& event) {
    if (event.tapCount == 2) processDoubleTap(event);
    if (event.tapCount >= 2 || !core_.isStateReady()) return;
    if (Tut* tut = tutorial_.tutHandler(); tut && tut->step > Tut::STEP_3) {
        if (tut->isShowing()) tutorialStepFingerId_ = event.idx;
        return tut->wait();
    }
    const auto point = pointOnBoard(event);
    if (!point || !tutorialAllows(*point)) return;

    // A chain outlasts a cancelled touch. Its finger may never come back, so the next one inherits it.
    if (touchFingerId_ && !stage_.engine.input.isDown(*touchFingerId_)) touchFingerId_ = event.idx;
    const Index index = core_.board().geometry.getPieceIndex(*point);
    if (index.isValid() && core_.selectPieceAtIndex(index)) {
        selectedIndex_ = index;
        touchFingerId_ = event.idx;
    }
    levelManager_.updateFrowningKid(false);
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

void BoardTouches::processTouchesUp(const engine::TouchEvent& event) {
    if (!core_.isStateReady()) return;
    if (Tut* tut = tutorial_.tutHandler()) {
        tutorialStepFingerId_.reset();
        if (tut->isMaxStep()) return tutorial_.doneTutorial();
        if (tut->step > Tut::STEP_3) return tutorial_.continueTutorial();
        tut->displayArrow();
    }
    if (touchFingerId_ == event.idx) {
        gameBoard_.chainEnded();
        core_.deselectPiece(true);
    }
    levelManager_.updateFrowningKid(true);
}

void BoardTouches::processTouchesCancel(const engine::TouchEvent& event) {
    Tut* tut = tutorial_.tutHandler();
    if (!tut) return;
    if (tutorialStepFingerId_ == event.idx) {
        tutorialStepFingerId_.reset();
        tut->showAgain();
    }
    tut->displayArrow();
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
