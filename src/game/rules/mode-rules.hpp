#pragma once

#include "game/board/board-delegate.hpp"
#include "game/data/saved-records.hpp"

namespace game {

struct Game;

/// What sets one mode apart: its goal, how the board's results move it, and its part of a saved level.
/// One lives for each game, between the play screen's `setGameMode` and `endGame`.
class ModeRules {
public:
    static std::unique_ptr<ModeRules> create(Game& game, GameMode mode);

    explicit ModeRules(Game& game) : game_(game) {}
    ModeRules(const ModeRules&) = delete;
    ModeRules& operator=(const ModeRules&) = delete;
    virtual ~ModeRules() = default;

    /// Sets and shows the level's goal, with the progress that `saved` holds.
    virtual void setUpLevel(const LevelData& /*saved*/) {}
    virtual void save(LevelData& /*data*/) const {}
    virtual void levelStarted() {}
    virtual void levelCompleted() {}

    /// The chain under the finger has changed.
    virtual void inSwipingCallback(int /*value*/, int /*count*/) {}
    /// `pos` is in the play screen's world.
    virtual void pieceColorDestroyed(int /*value*/, Vec2 /*pos*/, bool /*matched*/) {}
    /// The total score has them already.
    virtual void pointsAwarded(int /*points*/, const Destruction& /*destruction*/) {}
    virtual void piecesSpawned() {}
    virtual void timeRunsLow() {}
    /// The board has settled after the goal was met.
    virtual void readyForLevelUp();

protected:
    void showScore();

    Game& game_;
};

}  // namespace game
