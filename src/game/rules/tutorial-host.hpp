#pragma once

#include "game/board/core-swipe.hpp"
#include "game/data/save-game.hpp"
#include "game/hud/game-board.hpp"
#include "game/hud/tutorial-gameplay.hpp"
#include "game/rules/level-manager.hpp"

namespace game {

/// Hosts the gameplay tutorial for the swipe engine: lays its board, starts it with the level, shows each
/// step as the refills allow and ends it. It comes with every new level until the player has finished it.
class TutorialHost {
public:
    TutorialHost(const Stage& stage, CoreSwipe& core, GameBoard& gameBoard, LevelManager& levelManager,
                 Records& records);

    /// The tutorial is due and not already running.
    bool isDue() const;
    /// Fills the board with the tutorial's chains, for the level about to start.
    void setUpTutorial();
    void startTutorial();
    /// The next step, if the last one has gone; the end, after the last step.
    void continueTutorial();
    void doneTutorial();
    /// Ends a tutorial that is running, finished or not, and whatever it had pending.
    void endGame();

    /// Null unless the tutorial runs.
    Tut* tutHandler() const { return tutHandler_.get(); }
    bool checkTutRequireCount(int count) const;
    /// A bomb that the refill places is the lit cell of the power-up step.
    void awardPlaced(int value, Index index);

private:
    void dropTutorial();

    const Stage& stage_;
    CoreSwipe& core_;
    GameBoard& gameBoard_;
    LevelManager& levelManager_;
    Records& records_;
    std::unique_ptr<Tut> tutHandler_;
    engine::Scope scope_;  ///< Ends with the game.
};

}  // namespace game
