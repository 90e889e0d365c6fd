#pragma once

#include "game/hud/boss.hpp"

namespace game {

/// One of the two fighters, and its ways of hitting the boss.
class Fighter {
public:
    /// `number` is 1 or 2.
    Fighter(const Stage& stage, qv::Layer& layer, const engine::Rect& clip, int number, Boss& boss);

    void setImage(std::string_view frame);
    /// A halo pulses while a long chain of the fighter's swords is held.
    void warn(bool on);

    /// For a chain: the longer it is, the grander the attack.
    void heavyAttack(int matchCount, int atkPower);
    /// For a sword that a special piece destroyed: a fireball.
    void actionSpecialAttack(int atkPower);
    /// Whether any attack has yet to land, or the fighter has yet to return.
    bool isAttacking() const;

private:
    void actionHeavyAttack(int skill, int atkPower);
    void playHeavyAttackSounds(int skill);
    void actionChargeAttackFollower(Vec2 from);
    void track(engine::ActionHandle attack);
    void land(engine::Prop& missile, const engine::Animation& flight, engine::Callback onImpact);

    HudCanvas canvas_;
    int number_;
    Boss& boss_;
    std::shared_ptr<qv::AtlasSprite> sprite_;
    std::shared_ptr<qv::AtlasSprite> warningHalo_;
    engine::ActionHandle lunge_;  ///< A heavy attack and its return.
    std::vector<engine::ActionHandle> attacks_;
};

}  // namespace game
