#include "game/rules/mode-rules.hpp"

#include <map>
#include <utility>

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

// The chain lengths at which the characters take notice.
constexpr int MEDIUM_SWIPE = 5;
constexpr int LONG_SWIPE = 8;

/// From the last quota met, or the last landed flight that met it, to the level-up. The board may still be
/// refilling; it settles no sooner than 1.22 s after the destruction, which this keeps ahead of.
constexpr double QUOTAS_MET_LEVEL_UP_DELAY = 0.5;
/// Between two asks of a boss that is still busy to die.
constexpr double BOSS_DEATH_RETRY_SECONDS = 1;
/// Below this share of chances in 100, a tick with little time left makes some guardians panic.
constexpr int GUARDIAN_PANIC_PERCENT = 35;

/// "Deruzed Azezadi". The board counts the tiles and reports the last one itself.
class ArcadeRules final : public ModeRules {
public:
    ArcadeRules(const Needs& needs, const ModeParts& parts) : ModeRules(needs, parts) {}

    bool laysTiles() const override { return true; }

    void pointsAwarded(int /*points*/, const Destruction& destruction) override {
        showScore();
        companions_.glowPiece(destruction.value);
    }
};

/// The two modes with quotas. A piece counts when its flight lands.
class CollectRules : public ModeRules {
public:
    CollectRules(const Needs& needs, const ModeParts& parts, bool isAnyItem)
        : ModeRules(needs, parts),
          items_(needs.collectibleItemManager),
          swipeAudio_(needs.stage.swipeAudio),
          scope_(needs.stage.engine.actions) {
        items_.init(isAnyItem);
    }

    void pieceColorDestroyed(int value, Vec2 pos, bool /*matched*/) override {
        const int counted = items_.countedValue(value);
        ++inFlight_[counted];
        companions_.collect(pos, value, [this, value, counted] {
            --inFlight_[counted];
            if (events_.isStateReady()) itemCollected(counted);
            showScore();
            flightLanded(value);
        });
    }

protected:
    /// A save counts the pieces on their way as it counts their points: a game killed before they land
    /// would lose them. They count as they will on landing, only while the board is in play.
    int savedQty(int value) const {
        const auto flying = inFlight_.find(value);
        const bool counts = flying != inFlight_.end() && events_.isStateReady();
        return items_.getItemQty(value) + (counts ? flying->second : 0);
    }

    void resetQuotas() {
        items_.reset(levelNo());
        isPrepareLevelUp_ = false;
    }

    virtual void showCount(int value, bool justMet) = 0;
    virtual void flightLanded(int value) = 0;

    CollectibleItemManager& items_;
    SwipeAudio& swipeAudio_;

private:
    void itemCollected(int value) {
        const bool wasWanted = items_.getRemainedItem(value) > 0;
        items_.collectedItem(value, 1);
        showCount(value, wasWanted && items_.getRemainedItem(value) == 0);
        if (items_.hasRemainedItems() || std::exchange(isPrepareLevelUp_, true)) return;
        zbt::ZBTTimer::startTimer(scope_, QUOTAS_MET_LEVEL_UP_DELAY, [this] { events_.prepareLevelUp(); });
    }

    bool isPrepareLevelUp_ = false;
    std::map<int, int> inFlight_;  ///< By counted value.
    engine::Scope scope_;
};

/// "Dava Riroda".
class GemCollectorRules final : public CollectRules {
public:
    GemCollectorRules(const Needs& needs, const ModeParts& parts)
        : CollectRules(needs, parts, false), scenery_(needs.stage.engine.scenery) {}

    void save(LevelData& data) const override {
        auto& quantities = data.collectibleItems.emplace();
        for (int color = 1; color <= MAX_PIECES; ++color) quantities.of(color) = savedQty(color);
    }

    void levelCompleted() override {
        ModeRules::levelCompleted();
        companions_.updateMonster(MONSTER_STATE_MEDIUM_SWIPE);
    }

    void inSwipingCallback(int value, int count) override {
        if (count < MEDIUM_SWIPE) return;
        companions_.updateMonster(count >= LONG_SWIPE ? MONSTER_STATE_LONG_SWIPE : MONSTER_STATE_MEDIUM_SWIPE,
                                  guardianId(value));
    }

    void timeRunsLow() override {
        if (scenery_.percent() >= GUARDIAN_PANIC_PERCENT) return;
        std::array colors{1, 2, 3, 4, 5};
        zbt::shuffleArray(colors, scenery_);
        for (const int color : std::span(colors).first(static_cast<std::size_t>(scenery_.range(1, 3)))) {
            companions_.updateMonster(MONSTER_STATE_TIME_LOWER, guardianId(color));
        }
    }

private:
    void setUpGoal(const LevelData& saved) override {
        resetQuotas();
        for (int color = 1; color <= MAX_PIECES; ++color) {
            if (saved.collectibleItems) items_.setItemQty(color, saved.collectibleItems->of(color));
            showCount(color, false);
        }
    }

    void showCount(int value, bool justMet) override {
        companions_.updateCollectibleItemQty(value, items_.getRemainedItem(value));
        if (justMet) swipeAudio_.playBelchSound();
    }

    void flightLanded(int value) override { companions_.updateMonster(MONSTER_STATE_EAT, guardianId(value)); }

    engine::Random& scenery_;
};

/// "Time Attack": pieces of any colour, 300 s for each level, and no Zen mode.
class TimeAttackRules final : public CollectRules {
public:
    TimeAttackRules(const Needs& needs, const ModeParts& parts) : CollectRules(needs, parts, true) {}

    bool keepsFreezeOverLevelUp() const override { return true; }
    bool allowsZenMode() const override { return false; }

    void save(LevelData& data) const override { data.itemAnyQty = savedQty(ANY); }

private:
    static constexpr int ANY = CollectibleItemManager::ITEM_ANY_VALUE;

    void setUpGoal(const LevelData& saved) override {
        resetQuotas();
        items_.setItemQty(ANY, saved.itemAnyQty.value_or(0));
        showCount(ANY, false);
    }

    void showCount(int /*value*/, bool /*justMet*/) override {
        companions_.updateCollectibleItemAnyQty(items_.getItemAnyProgress());
    }

    void flightLanded(int /*value*/) override {
        if (!items_.hasRemainedItems()) companions_.playCollectibleMeterEndAnim();
    }
};

/// "Rorod Edovi". Points count at once; the play screen shows them when the fruit reaches the monkey.
class ScorePanicRules final : public ModeRules {
public:
    ScorePanicRules(const Needs& needs, const ModeParts& parts)
        : ModeRules(needs, parts), target_(needs.scorePanicManager), points_(needs.pointsManager) {}

    /// Drawn anew for every board.
    int getPiecesGroup(int /*levelBefore*/, engine::Random& random) const override {
        return random.range(FIRST_FRUIT_GROUP, LAST_FRUIT_GROUP);
    }

    CueSet cueSet() const override { return CueSet::FRUIT; }

    void save(LevelData& data) const override { data.scorePanicScore = target_.getScore(); }

    void levelStarted() override { companions_.updateKidState(KID_STATE_HAPPY); }
    bool frownsFromTheStart() const override { return true; }

    /// The meter follows the fruit, not the goal. A level continued from a save made now starts again from
    /// 0 points, by both counts, also when a chain reaction's later bombs score after the win.
    void levelCompleted() override {
        markCompleted();
        target_.reset();
        points_.closeLevel();
    }

    void inSwipingCallback(int /*value*/, int count) override {
        if (count >= MEDIUM_SWIPE)
            companions_.updateKidState(count >= LONG_SWIPE ? KID_STATE_LONG_SWIPE : KID_STATE_MEDIUM_SWIPE);
    }

    void pieceColorDestroyed(int value, Vec2 pos, bool /*matched*/) override {
        companions_.collect(pos, value, [this, value] {
            showProgress();
            if (progressMeter_) progressMeter_->flashMeter(getPieceBlendColor(value));
            companions_.updateKidState(KID_STATE_CHEWING);
            showScore();
        });
    }

    /// The level is won by the monkey's target or by the level's points, whichever comes first; both come
    /// with the same chain on the first level.
    void pointsAwarded(int points, const Destruction& destruction) override {
        // Points after the goal, such as a chain reaction's later bombs, count for the total score only.
        if (!isLevelCompleted()) target_.addScore(points);
        if (target_.getProgress() >= 100) events_.prepareLevelUp();
        if (destruction.matched && destruction.count >= LONG_SWIPE)
            companions_.updateKidState(KID_STATE_SMILE);
        if (points_.getProgress() >= 100) events_.prepareLevelUp();
    }

    void timeRunsLow() override { companions_.updateKidState(KID_STATE_WORRY); }

private:
    void setUpGoal(const LevelData& saved) override {
        target_.setAttackScoreForLevel(levelNo());
        target_.setScore(saved.scorePanicScore.value_or(0));
        showProgress();
    }

    void showProgress() {
        const int progress = isLevelCompleted() ? 100 : target_.getProgress();
        if (progressMeter_) progressMeter_->update(static_cast<float>(progress));
        companions_.updateAttackScore(target_.getRemainedScore());
    }

    ScorePanicManager& target_;
    PointsManager& points_;
};

/// "Zeduriv Ozavur".
class MonsterFightRules final : public ModeRules {
public:
    MonsterFightRules(const Needs& needs, const ModeParts& parts, FightStage& stage)
        : ModeRules(needs, parts),
          fight_(needs.monsterFightManager),
          stage_(stage),
          scope_(needs.stage.engine.actions) {}

    int getPiecesGroup(int /*levelBefore*/, engine::Random& /*random*/) const override { return STONE_GROUP; }

    /// Swords come more often than the heal stones, and shields more often as the levels go on.
    std::optional<int> drawWeightedPieceValue(engine::Random& random) const override {
        return fight_.getRandomPieceValue(random);
    }

    void save(LevelData& data) const override { data.attackedHP = fight_.getAttackedHP(); }

    void inSwipingCallback(int value, int count) override {
        if (Fight::isPenaltyValue(value)) stage_.swipeEventForMonster(count);
        if (Fight::isAttackValue(value)) stage_.swipeEventforFighters(Fight::isAttackValue1(value), count);
    }

    void pieceColorDestroyed(int value, Vec2 pos, bool matched) override {
        if (Fight::isAttackValue(value) && !matched) {
            stage_.fighterAttack(Fight::isAttackValue1(value), 1, fight_.attack(1), false);
            showHitPoints();
        } else if (Fight::isChargeValue(value)) {
            companions_.collect(pos, value, [this] { powerCollected(); });
        }
    }

    void pointsAwarded(int /*points*/, const Destruction& chain) override {
        showScore();
        if (chain.matched && Fight::isAttackValue(chain.value)) {
            stage_.fighterAttack(Fight::isAttackValue1(chain.value), chain.count,
                                 fight_.attack(chain.count, chain.isPerfectMatch), true);
        } else if (chain.matched && Fight::isPenaltyValue(chain.value)) {
            stage_.healMonster(fight_.heal(chain.count, chain.isPerfectMatch));
        }
        showHitPoints();
        showProgress();
        if (fight_.getProgress() >= 100) events_.prepareLevelUp();
    }

    void piecesSpawned() override {
        fight_.resetPower();
        showPower();
    }

    /// The boss dies first, which it can only do between blows.
    void readyForLevelUp() override {
        if (stage_.isMonsterKilled()) return ModeRules::readyForLevelUp();
        stage_.killMonster();
        zbt::ZBTTimer::startTimer(scope_, BOSS_DEATH_RETRY_SECONDS, [this] { readyForLevelUp(); });
    }

private:
    using Fight = MonsterFightManager;

    void setUpGoal(const LevelData& saved) override {
        fight_.prepareForLevel(levelNo());
        fight_.setAttackedHP(saved.attackedHP.value_or(0));
        stage_.prepareMonsterFightForLevel(levelNo(), Fight::getFighterImage(true),
                                           Fight::getFighterImage(false));
        showPower();
        showHitPoints();
        showProgress();
    }

    void powerCollected() {
        fight_.chargePower(1);
        showPower();
    }

    void showPower() { stage_.showPower(fight_.getPowerLevel(), fight_.getPowerPercentage()); }
    void showHitPoints() { companions_.updateAttackScore(fight_.getRemainedHP()); }

    /// The meter runs in reverse, and stays empty once the boss is beaten.
    void showProgress() {
        if (progressMeter_ && !isLevelCompleted())
            progressMeter_->update(static_cast<float>(fight_.getProgress()));
    }

    Fight& fight_;
    FightStage& stage_;
    engine::Scope scope_;
};

}  // namespace

std::unique_ptr<ModeRules> ModeRules::create(GameMode mode, const Needs& needs, const ModeParts& parts) {
    switch (mode) {
        case GAME_MODE_GEM_COLLECTOR: return std::make_unique<GemCollectorRules>(needs, parts);
        case GAME_MODE_SCORE_PANIC: return std::make_unique<ScorePanicRules>(needs, parts);
        case GAME_MODE_TIME_ATTACK: return std::make_unique<TimeAttackRules>(needs, parts);
        case GAME_MODE_MONSTER_FIGHT:
            return std::make_unique<MonsterFightRules>(needs, parts, *parts.fightStage);
        case GAME_MODE_ARCADE: break;
    }
    return std::make_unique<ArcadeRules>(needs, parts);
}

ModeRules::ModeRules(const Needs& needs, const ModeParts& parts)
    : events_(needs.events),
      companions_(parts.companions),
      progressMeter_(parts.progressMeter),
      frame_(parts.frame),
      scoreManager_(needs.scoreManager) {}

int ModeRules::getPiecesGroup(int levelBefore, engine::Random& /*random*/) const {
    return piecesGroupAfterLevel(levelBefore);
}

void ModeRules::setUpLevel(int level, const LevelData& saved) {
    levelNo_ = level;
    isLevelCompleted_ = false;
    setUpGoal(saved);
}

void ModeRules::levelCompleted() {
    markCompleted();
    if (progressMeter_) progressMeter_->update(100);
}

void ModeRules::showScore() {
    frame_.showScore(scoreManager_.getScore());
}

}  // namespace game
