/*
 * Runs the monster fight by handing chains, attacks and the kill request to one boss and two
 * fighters, and by showing the fighters' power. A held chain raises a warning halo, and the
 * finished chain becomes one attack by the fighter it belongs to. Both fighters keep a reference
 * to the boss and damage it themselves when their attacks land, so no damage passes through here.
 */
#include "game/hud/fight-stage.hpp"

#include "game/hud/progress-meter.hpp"

namespace game {

// Members are built in the order the class declares them: `clipRect()` reads `canvas_`, and both
// fighters bind to `boss_`, so those two must stay declared ahead of the fighters.
FightStage::FightStage(const Stage& stage, qv::Layer& layer)
    : canvas_(stage, layer),
      boss_(stage, layer, clipRect()),
      fighter1_(stage, layer, clipRect(), 1, boss_),
      fighter2_(stage, layer, clipRect(), 2, boss_),
      atkPowerMeterBar_(
          canvas_.sprite("power-bar.png", canvas_.layout.at(on_frame::POWER_METER_POS), BEHIND_FRAME_LAYER)),
      atkPowerMeter_(canvas_.sprite("power-progress.png", atkPowerMeterBar_->getPos())),
      powerLevelText_(canvas_.label({"",
                                     canvas_.layout.at(on_frame::POWER_LEVEL_TEXT_POS),
                                     {canvas_.layout.POWER_LEVEL_TEXT_SIZE, canvas_.layout.LEVEL_TEXT.box},
                                     TEXT_POWER_LEVEL_COLOR,
                                     BEHIND_FRAME_LAYER})) {}

/// Keeps a spinning fighter from showing below the frame.
engine::Rect FightStage::clipRect() const {
    // The rectangle starts up and to the left of fighter 1, but its lower edge follows the power
    // label: the label's y plus 25 adjusted units.
    const Vec2 corner = canvas_.layout.at(on_frame::FIGHTER_POS[0]) - canvas_.adjusted({300, 500});
    const Vec2 reach = canvas_.adjusted({1000, 25});
    return {corner, {corner.x + reach.x, canvas_.layout.at(on_frame::POWER_LEVEL_TEXT_POS).y + reach.y}};
}

void FightStage::prepareMonsterFightForLevel(int level, std::string_view fighter1Image,
                                             std::string_view fighter2Image) {
    boss_.enter(level);
    fighter1_.setImage(fighter1Image);
    fighter2_.setImage(fighter2Image);
}

void FightStage::showPower(int powerLevel, int chargePercent) {
    powerLevelText_->setText('x' + std::to_string(powerLevel));
    // A charge of 45 is passed as 0.45; 150 is cut to 100 and fills the bar exactly.
    drawFill(*atkPowerMeter_, atkPowerMeterBar_->getPos(),
             atkPowerMeter_->getWidth() * canvas_.stage.zbt.GLOBAL_SCALE_X,
             static_cast<float>(std::min(chargePercent, 100)) / 100);
}

void FightStage::endWarnings() {
    fighter1_.warn(false);
    fighter2_.warn(false);
    boss_.warn(false);
}

void FightStage::fighterAttack(bool isFighter1, int matchCount, int atkPower, bool isHeavyAttack) {
    // The label swells only when the power exceeds the chain's length: 5 swords with power 10 do
    // it, 5 with power 5 do not.
    if (matchCount < atkPower) actionBoostComboAttack();
    Fighter& attacker = fighter(isFighter1);
    attacker.warn(false);
    if (isHeavyAttack) {
        attacker.heavyAttack(matchCount, atkPower);
    } else {
        attacker.actionSpecialAttack(atkPower);
    }
    canvas_.stage.engine.log(std::string(">>>> fighterAttack: \t") + (isFighter1 ? "true" : "false"));
}

void FightStage::actionBoostComboAttack() {
    // A boost under way is left to finish. Starting another would read the enlarged scale as the
    // resting one, and the label would stay too big.
    if (boost_.isActive()) return;
    const Vec2 scale = powerLevelText_->getScl();
    powerLevelText_->setPriority(1000);
    boost_ = engine::Animation(powerLevelText_, 0.3)
                 .seekScl(scale * 3)
                 .wait(0.5)
                 .seekScl(scale)
                 .play(canvas_.scope, [this] { powerLevelText_->setPriority(BEHIND_FRAME_LAYER); });
}

void FightStage::killMonster() {
    // A call during an attack is dropped, not queued, so the caller has to ask again once both
    // fighters are idle.
    if (!fighter1_.isAttacking() && !fighter2_.isAttacking()) boss_.killMonster();
}

}  // namespace game
