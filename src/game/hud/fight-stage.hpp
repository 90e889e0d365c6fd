#pragma once

#include "game/hud/fighter.hpp"

namespace game {

/// The cave of the monster fight: the boss, the two fighters and their power.
class FightStage {
public:
    /// The boss atlas must be loaded.
    FightStage(const Stage& stage, qv::Layer& layer);

    void prepareMonsterFightForLevel(int level, std::string_view fighter1Image,
                                     std::string_view fighter2Image);
    void showPower(int powerLevel, int chargePercent);

    /// The chain under the finger has `count` of a fighter's swords, or of healing stones.
    void swipeEventforFighters(bool isFighter1, int count) {
        fighter(isFighter1).warn(count >= WARNING_LENGTH);
    }
    void swipeEventForMonster(int count) { boss_.warn(count >= WARNING_LENGTH); }
    /// The finger holds no chain any more. One that is refused or cut short brings no attack to end them.
    void endWarnings();

    void fighterAttack(bool isFighter1, int matchCount, int atkPower, bool isHeavyAttack);
    void healMonster(int healPower) { boss_.healMonster(healPower); }
    /// Starts the boss's death, unless an attack is still under way.
    void killMonster();
    bool isMonsterKilled() const { return boss_.isMonsterKilled(); }

private:
    static constexpr int WARNING_LENGTH = 6;

    Fighter& fighter(bool isFighter1) { return isFighter1 ? fighter1_ : fighter2_; }
    engine::Rect clipRect() const;
    void actionBoostComboAttack();

    HudCanvas canvas_;
    Boss boss_;
    Fighter fighter1_;
    Fighter fighter2_;
    std::shared_ptr<qv::AtlasSprite> atkPowerMeterBar_;
    std::shared_ptr<qv::AtlasSprite> atkPowerMeter_;
    std::shared_ptr<qv::TextLabel> powerLevelText_;
    engine::ActionHandle boost_;
};

}  // namespace game
