#include "game/rules/mode-rules.hpp"

#include "game/rules/game.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

// The chain lengths at which the characters take notice.
constexpr int MEDIUM_SWIPE = 5;
constexpr int LONG_SWIPE = 8;

/// "Deruzed Azezadi". The board counts the tiles and reports the last one itself.
class ArcadeRules final : public ModeRules {
public:
    using ModeRules::ModeRules;

    void pointsAwarded(int /*points*/, const Destruction& destruction) override {
        showScore();
        game_.gameBoard.companions().glowPiece(destruction.value);
    }
};

/// The two modes with quotas. A piece counts when its flight lands.
class CollectRules : public ModeRules {
public:
    CollectRules(Game& game, bool isAnyItem)
        : ModeRules(game), items_(game.collectibleItemManager), scope_(game.stage.engine.actions) {
        items_.init(isAnyItem);
    }

    void pieceColorDestroyed(int value, Vec2 pos, bool /*matched*/) override {
        companions().collect(pos, value, [this, value] {
            if (game_.swipeEngine.isStateReady()) itemCollected(items_.countedValue(value));
            showScore();
            flightLanded(value);
        });
    }

protected:
    Companions& companions() { return game_.gameBoard.companions(); }

    void resetQuotas() {
        items_.reset(game_.levelManager.getCurrentLevelNo());
        isPrepareLevelUp_ = false;
    }

    virtual void showCount(int value, bool justMet) = 0;
    virtual void flightLanded(int value) = 0;

    CollectibleItemManager& items_;

private:
    void itemCollected(int value) {
        const bool wasWanted = items_.getRemainedItem(value) > 0;
        items_.collectedItem(value, 1);
        showCount(value, wasWanted && items_.getRemainedItem(value) == 0);
        if (items_.hasRemainedItems() || std::exchange(isPrepareLevelUp_, true)) return;
        zbt::ZBTTimer::startTimer(scope_, 0.5, [this] { game_.swipeEngine.prepareLevelUp(); });
    }

    bool isPrepareLevelUp_ = false;
    engine::Scope scope_;
};

/// "Dava Riroda".
class GemCollectorRules final : public CollectRules {
public:
    explicit GemCollectorRules(Game& game) : CollectRules(game, false) {}

    void setUpLevel(const LevelData& saved) override {
        resetQuotas();
        for (int color = 1; color <= MAX_PIECES; ++color) {
            if (saved.collectibleItems) items_.setItemQty(color, saved.collectibleItems->of(color));
            showCount(color, false);
        }
    }

    void save(LevelData& data) const override {
        auto& quantities = data.collectibleItems.emplace();
        for (int color = 1; color <= MAX_PIECES; ++color) quantities.of(color) = items_.getItemQty(color);
    }

    void levelCompleted() override { companions().updateMonster(MONSTER_STATE_MEDIUM_SWIPE); }

    void inSwipingCallback(int value, int count) override {
        if (count < MEDIUM_SWIPE) return;
        companions().updateMonster(
            count >= LONG_SWIPE ? MONSTER_STATE_LONG_SWIPE : MONSTER_STATE_MEDIUM_SWIPE, guardianId(value));
    }

    void timeRunsLow() override {
        engine::Random& random = game_.stage.engine.scenery;
        if (random.percent() >= 35) return;
        std::array colors{1, 2, 3, 4, 5};
        zbt::shuffleArray(colors, random);
        for (const int color : std::span(colors).first(static_cast<std::size_t>(random.range(1, 3)))) {
            companions().updateMonster(MONSTER_STATE_TIME_LOWER, guardianId(color));
        }
    }

private:
    void showCount(int value, bool justMet) override {
        companions().updateCollectibleItemQty(value, items_.getRemainedItem(value));
        if (justMet) game_.stage.swipeAudio.playBelchSound();
    }

    void flightLanded(int value) override {
        companions().updateMonster(MONSTER_STATE_EAT, guardianId(value));
    }
};

/// "Time Attack".
class TimeAttackRules final : public CollectRules {
public:
    explicit TimeAttackRules(Game& game) : CollectRules(game, true) {}

    void setUpLevel(const LevelData& saved) override {
        resetQuotas();
        items_.setItemQty(ANY, saved.itemAnyQty.value_or(0));
        showCount(ANY, false);
    }

    void save(LevelData& data) const override { data.itemAnyQty = items_.getItemQty(ANY); }

private:
    static constexpr int ANY = CollectibleItemManager::ITEM_ANY_VALUE;

    void showCount(int /*value*/, bool /*justMet*/) override {
        companions().updateCollectibleItemAnyQty(items_.getItemAnyProgress());
    }

    void flightLanded(int /*value*/) override {
        if (!items_.hasRemainedItems()) companions().playCollectibleMeterEndAnim();
    }
};

/// "Rorod Edovi". Points count at once; the play screen shows them when the fruit reaches the monkey.
class ScorePanicRules final : public ModeRules {
public:
    explicit ScorePanicRules(Game& game) : ModeRules(game), target_(game.scorePanicManager) {}

    void setUpLevel(const LevelData& saved) override {
        target_.setAttackScoreForLevel(game_.levelManager.getCurrentLevelNo());
        target_.setScore(saved.scorePanicScore.value_or(0));
        showProgress();
    }

    void save(LevelData& data) const override { data.scorePanicScore = target_.getScore(); }

    void levelStarted() override {
        companions().updateKidState(KID_STATE_HAPPY);
        game_.levelManager.updateFrowningKid(true);
    }

    /// A level continued from a save made now starts again from 0 points, by both counts.
    void levelCompleted() override {
        target_.reset();
        game_.pointsManager.init(game_.levelManager.getCurrentLevelNo());
    }

    void inSwipingCallback(int /*value*/, int count) override {
        if (count >= MEDIUM_SWIPE)
            companions().updateKidState(count >= LONG_SWIPE ? KID_STATE_LONG_SWIPE : KID_STATE_MEDIUM_SWIPE);
    }

    void pieceColorDestroyed(int value, Vec2 pos, bool /*matched*/) override {
        companions().collect(pos, value, [this, value] {
            showProgress();
            if (ProgressMeter* meter = game_.gameBoard.progressMeter())
                meter->flashMeter(getPieceBlendColor(value));
            companions().updateKidState(KID_STATE_CHEWING);
            showScore();
        });
    }

    void pointsAwarded(int points, const Destruction& destruction) override {
        // Points after the goal, such as a chain reaction's later bombs, count for the total score only.
        if (!game_.levelManager.isLevelCompleted()) target_.addScore(points);
        if (target_.getProgress() >= 100) game_.swipeEngine.prepareLevelUp();
        if (destruction.matched && destruction.count >= LONG_SWIPE)
            companions().updateKidState(KID_STATE_SMILE);
    }

    void timeRunsLow() override { companions().updateKidState(KID_STATE_WORRY); }

private:
    Companions& companions() { return game_.gameBoard.companions(); }

    void showProgress() {
        const int progress = game_.levelManager.isLevelCompleted() ? 100 : target_.getProgress();
        game_.gameBoard.progressUpdate(static_cast<float>(progress));
        companions().updateAttackScore(target_.getRemainedScore());
    }

    ScorePanicManager& target_;
};

/// "Zeduriv Ozavur".
class MonsterFightRules final : public ModeRules {
public:
    explicit MonsterFightRules(Game& game)
        : ModeRules(game),
          fight_(game.monsterFightManager),
          stage_(*game.gameBoard.fightStage()),
          scope_(game.stage.engine.actions) {}

    void setUpLevel(const LevelData& saved) override {
        const int level = game_.levelManager.getCurrentLevelNo();
        fight_.prepareForLevel(level);
        fight_.setAttackedHP(saved.attackedHP.value_or(0));
        stage_.prepareMonsterFightForLevel(level, Fight::getFighterImage(true),
                                           Fight::getFighterImage(false));
        showPower();
        showHitPoints();
        showProgress();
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
            game_.gameBoard.companions().collect(pos, value, [this] { powerCollected(); });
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
        if (fight_.getProgress() >= 100) game_.swipeEngine.prepareLevelUp();
    }

    void piecesSpawned() override {
        fight_.resetPower();
        showPower();
    }

    /// The boss dies first, which it can only do between blows.
    void readyForLevelUp() override {
        if (stage_.isMonsterKilled()) return ModeRules::readyForLevelUp();
        stage_.killMonster();
        zbt::ZBTTimer::startTimer(scope_, 1, [this] { readyForLevelUp(); });
    }

private:
    using Fight = MonsterFightManager;

    void powerCollected() {
        fight_.chargePower(1);
        showPower();
    }

    void showPower() { stage_.showPower(fight_.getPowerLevel(), fight_.getPowerPercentage()); }
    void showHitPoints() { game_.gameBoard.companions().updateAttackScore(fight_.getRemainedHP()); }
    void showProgress() { game_.levelManager.progressUpdate(fight_.getProgress()); }

    Fight& fight_;
    FightStage& stage_;
    engine::Scope scope_;
};

}  // namespace

std::unique_ptr<ModeRules> ModeRules::create(Game& game, GameMode mode) {
    switch (mode) {
        case GAME_MODE_GEM_COLLECTOR: return std::make_unique<GemCollectorRules>(game);
        case GAME_MODE_SCORE_PANIC: return std::make_unique<ScorePanicRules>(game);
        case GAME_MODE_TIME_ATTACK: return std::make_unique<TimeAttackRules>(game);
        case GAME_MODE_MONSTER_FIGHT: return std::make_unique<MonsterFightRules>(game);
        case GAME_MODE_ARCADE: break;
    }
    return std::make_unique<ArcadeRules>(game);
}

void ModeRules::readyForLevelUp() {
    game_.swipeEngine.doLevelUp();
}

void ModeRules::showScore() {
    game_.gameBoard.frame().showScore(game_.scoreManager.getScore());
}

}  // namespace game
