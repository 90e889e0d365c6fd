#pragma once

#include "game/board/board-delegate.hpp"
#include "game/data/saved-records.hpp"
#include "game/hud/game-board.hpp"
#include "game/rules/level-events.hpp"
#include "game/rules/mode-managers.hpp"
#include "game/rules/play-services.hpp"

namespace game {

/// What sets one mode apart: its goal, how the board's results move it, its part of a saved level, and its
/// answers to the questions that the level, the board and the play screen ask of the mode. One lives for
/// each game, made after the play screen's parts for the mode and destroyed before them.
class ModeRules {
public:
    /// Everything that the rules of some mode use. Only `create` takes it apart.
    struct Needs {
        const Stage& stage;
        LevelEvents& events;
        const ScoreManager& scoreManager;
        PointsManager& pointsManager;
        ScorePanicManager& scorePanicManager;
        CollectibleItemManager& collectibleItemManager;
        MonsterFightManager& monsterFightManager;
    };

    /// `parts` are the play screen's for `mode`, and outlive the rules.
    static std::unique_ptr<ModeRules> create(GameMode mode, const Needs& needs, const ModeParts& parts);

    ModeRules(const ModeRules&) = delete;
    ModeRules& operator=(const ModeRules&) = delete;
    virtual ~ModeRules() = default;

    // The mode's answers.
    /// The art group of the board that follows level `levelBefore`, which is 0 before a game's first board.
    virtual int getPiecesGroup(int levelBefore, engine::Random& random) const;
    /// A colour for a new piece, where the five are not equally likely.
    virtual std::optional<int> drawWeightedPieceValue(engine::Random& /*random*/) const { return {}; }
    virtual bool laysTiles() const { return false; }
    virtual CueSet cueSet() const { return CueSet::GEMS; }
    /// Whether a freeze still running when a level is won goes on into the next level's countdown. Every
    /// level of every mode has a countdown of its own, with the whole of the level's time.
    virtual bool keepsFreezeOverLevelUp() const { return false; }
    virtual bool allowsZenMode() const { return true; }

    // The level.
    /// A board of the art group `piecesGroup` is being laid; the play screen shows the shapes of its pieces.
    void boardLaid(int piecesGroup) { companions_.showGuardianPieces(piecesGroup); }
    /// Sets and shows the goal of `level`, with the progress that `saved` holds.
    void setUpLevel(int level, const LevelData& saved);
    virtual void save(LevelData& /*data*/) const {}
    virtual void levelStarted() {}
    /// Whether the monkey frowns from the level's start until a touch. Touches arm it in every mode.
    virtual bool frownsFromTheStart() const { return false; }
    /// Marks the goal met. The meter shows it full, unless the mode moves the meter itself.
    virtual void levelCompleted();

    // What the board does.
    /// The chain under the finger has changed.
    virtual void inSwipingCallback(int /*value*/, int /*count*/) {}
    /// `pos` is in the play screen's world.
    virtual void pieceColorDestroyed(int /*value*/, Vec2 /*pos*/, bool /*matched*/) {}
    /// The total score has them already.
    virtual void pointsAwarded(int /*points*/, const Destruction& /*destruction*/) {}
    virtual void piecesSpawned() {}
    virtual void timeRunsLow() {}
    /// The board has settled after the goal was met.
    virtual void readyForLevelUp() { events_.doLevelUp(); }

protected:
    ModeRules(const Needs& needs, const ModeParts& parts);

    virtual void setUpGoal(const LevelData& /*saved*/) {}
    void showScore();
    void markCompleted() { isLevelCompleted_ = true; }
    int levelNo() const { return levelNo_; }
    bool isLevelCompleted() const { return isLevelCompleted_; }

    LevelEvents& events_;
    Companions& companions_;
    ProgressMeter* const progressMeter_;  ///< Null in the modes that have none.

private:
    HudFrame& frame_;
    const ScoreManager& scoreManager_;
    int levelNo_ = 0;
    bool isLevelCompleted_ = false;
};

}  // namespace game
