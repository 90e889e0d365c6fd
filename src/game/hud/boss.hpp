#pragma once

#include "game/hud/hud-canvas.hpp"

namespace game {

inline constexpr int BOSS_COUNT = 29;

/// Levels run through the bosses and begin again.
constexpr int bossForLevel(int level) {
    return (std::max(level, 1) - 1) % BOSS_COUNT + 1;
}

/// The monster of the fight and its healer. They only show what the rules have decided.
class Boss {
public:
    Boss(const Stage& stage, qv::Layer& layer, const engine::Rect& clip);

    Vec2 getLoc() const { return monster_->getLoc(); }
    void enter(int level);

    void monsterDamagedEffect(int atkPower, bool isRandomTextPos);
    void healMonster(int healPower);
    /// The healer bobs while a long chain of healing stones is held.
    void warn(bool on);

    /// Starts the death, unless it has started or the boss still shakes from a hit.
    void killMonster();
    bool isMonsterKilled() const { return monsterKilled_; }

private:
    void shake();
    void sendHealingWaves();
    void floatAway(qv::DisplayObject& object, float distance);

    HudCanvas canvas_;
    Vec2 home_;
    Vec2 healerHome_;
    std::shared_ptr<qv::AtlasSprite> monster_;
    std::shared_ptr<qv::AtlasSprite> healer_;
    Vec2 fullScale_;
    bool monsterKilled_ = false;
    engine::ActionHandle entrance_;
    engine::ActionHandle shake_;
    engine::ActionHandle death_;
    engine::ActionHandle bob_;
};

}  // namespace game
