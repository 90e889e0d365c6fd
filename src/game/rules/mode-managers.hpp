#pragma once

#include "engine/random.hpp"
#include "game/data/game-mode.hpp"
#include "game/data/swipe-constants.hpp"

// The numbers and the bookkeeping of each mode. Nothing here draws or waits.

namespace game {

/// The art group of the level after `level`: it changes every three levels, and comes round after 27.
constexpr int piecesGroupAfterLevel(int level) {
    const int k = (level + 2) / 3 % LAST_GEM_GROUP;
    return k == 0 ? 1 : k == 1 ? LAST_GEM_GROUP : k;
}

/// In whole percent, rounded down; it passes 100 when the goal is overshot.
int percentOf(int done, int goal);

/// Seconds.
int getTimeLimitForLevel(GameMode mode, int level);

constexpr int getMaxBlockedTiles(int level) {
    return std::min(level / 5, 10);
}

constexpr int getMaxLockCoverPieces(int level) {
    return std::clamp((level - 4) / 5, 0, 10);
}

constexpr int getMaxFrozenPieces(int level) {
    return std::clamp((level - 10) / 4, 0, 10);
}

/// The monkey's target score.
class ScorePanicManager {
public:
    void reset() { *this = {}; }
    void setAttackScoreForLevel(int level) { attackScore_ = 900 + 100 * level; }
    int getAttackScore() const { return attackScore_; }
    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    void addScore(int points) { score_ += points; }
    int getRemainedScore() const { return std::max(attackScore_ - score_, 0); }
    int getProgress() const { return percentOf(score_, attackScore_); }

private:
    int attackScore_ = 0;
    int score_ = 0;
};

/// Quotas of collected pieces: one for each colour, or a single one for any colour. Every value that is
/// not a colour stands for that single one.
class CollectibleItemManager {
public:
    static constexpr int ITEM_ANY_VALUE = 8;

    static int getRequiredItemQtyForLevel(int value, int level);

    void init(bool isAnyItem);
    /// Empties the counts and sets the level's quotas.
    void reset(int level);

    /// The value under which a piece is counted.
    int countedValue(int value) const { return anyItem_ ? ITEM_ANY_VALUE : value; }
    int getItemQty(int value) const { return item(value).qty; }
    void setItemQty(int value, int qty) { item(value).qty = qty; }
    void collectedItem(int value, int qty) { item(value).qty += qty; }
    int getRemainedItem(int value) const { return std::max(item(value).required - item(value).qty, 0); }
    bool hasRemainedItems() const;
    int getItemAnyProgress() const { return std::min(percentOf(any_.qty, any_.required), 100); }

private:
    struct Item {
        int qty = 0;
        int required = 0;
    };

    Item& item(int value) { return isColorValue(value) ? colors_.of(value) : any_; }
    const Item& item(int value) const { return isColorValue(value) ? colors_.of(value) : any_; }

    bool anyItem_ = false;
    PerColor<Item> colors_{};
    Item any_;
};

/// The boss's hit points, the fighters' power, and the weighted draw of new stones.
class MonsterFightManager {
public:
    static constexpr int FIGHTER_1_VALUE = 1;
    static constexpr int FIGHTER_2_VALUE = 4;
    static constexpr int PENALTY_VALUE = 5;

    static constexpr bool isAttackValue1(int value) { return value == FIGHTER_1_VALUE; }
    static constexpr bool isAttackValue2(int value) { return value == FIGHTER_2_VALUE; }
    static constexpr bool isAttackValue(int value) { return isAttackValue1(value) || isAttackValue2(value); }
    static constexpr bool isPenaltyValue(int value) { return value == PENALTY_VALUE; }
    static constexpr bool isChargeValue(int value) { return !isAttackValue(value) && !isPenaltyValue(value); }
    static std::string getFighterImageByValue(int value);
    static std::string getFighterImage(bool isFighter1) {
        return getFighterImageByValue(isFighter1 ? FIGHTER_1_VALUE : FIGHTER_2_VALUE);
    }

    /// A fresh boss, and the power back at level 1.
    void prepareForLevel(int level);
    /// Nothing before the first level is prepared.
    std::optional<int> getRandomPieceValue(engine::Random& random) const;

    /// Both return the amount to show.
    int attack(int atkPower, bool isPerfectMatch = false);
    int heal(int healPower, bool isPerfectMatch);
    /// Answers whether the power level rose.
    bool chargePower(int power);
    /// Drops the power if an attack has used it.
    void resetPower();

    int getPowerLevel() const { return powerLevel_; }
    int getPowerPercentage() const { return percentOf(powerCharge_, maxPowerCharge_); }
    int getMonsterHP() const { return monsterHP_; }
    int getAttackedHP() const { return attackedHP_; }
    void setAttackedHP(int damage) { attackedHP_ = damage; }
    int getRemainedHP() const { return std::max(monsterHP_ - attackedHP_, 0); }
    int getProgress() const { return percentOf(attackedHP_, monsterHP_); }

private:
    int monsterHP_ = 0;
    int attackedHP_ = 0;
    int powerLevel_ = 1;
    int powerCharge_ = 0;
    int maxPowerCharge_ = 10;
    bool shouldResetPowerCharge_ = false;
    std::vector<int> randomPieceValues_;  ///< Each value as many times as its weight.
};

}  // namespace game
