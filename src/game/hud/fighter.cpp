/*
 * Turns a chain's length and power into attacks on the boss, each of which damages it only at the
 * moment of impact. Short chains make the fighter itself lunge and return; longer ones send beams
 * first and end with the strongest lunge, while a single destroyed sword throws a fireball. Lunges
 * are held in `lunge_`, and missiles and the delayed final lunge in `attacks_`; `isAttacking`
 * reads both. Sounds run on timers of their own and do not count as attacks.
 */
#include "game/hud/fighter.hpp"

#include "zbt/utils.hpp"

namespace game {
namespace {

using engine::Animation;

// One lunge's shape. Times are in seconds and angles in degrees; fields left out of a row mean no
// spin, no growth and no pause.
struct HeavyAttack {
    double seconds;  ///< To reach the boss.
    float angle;     ///< Held on the way.
    float spin = 0;  ///< Turned on the way.
    float growth = 1;
    double linger = 0;  ///< Before the return.
};

// Indexed by skill minus one, so the order of rows matters. Skill 2 spins 450 degrees, a turn and
// a quarter; skill 5 flies tilted at 40, grows to 1.5 times its size and stays 0.5 seconds at the
// boss.
constexpr HeavyAttack HEAVY_ATTACKS[]{
    {0.3, 90}, {0.3, 0, 450}, {0.1, 0}, {0.2, 90}, {0.3, 40, 0, 1.5f, 0.5},
};

struct AttackSound {
    int skill;
    double delay;
    void (SwipeAudio::*cue)();  ///< Null for a punch, which has variants.
};

// Rows that share a skill all play, each after its own delay from the start of the lunge: skill 5
// gives a punch at 0.2 seconds and a spark at 0.4.
constexpr AttackSound ATTACK_SOUNDS[]{
    {1, 0.15, &SwipeAudio::playWhooshSound},
    {1, 0.2, nullptr},
    {2, 0, &SwipeAudio::playSpinningSound},
    {2, 0.2, nullptr},
    {3, 0, &SwipeAudio::playFireBlastSound},
    {3, 0, nullptr},
    {4, 0, &SwipeAudio::playSwingSound},
    {4, 0.2, &SwipeAudio::playSlashSound},
    {5, 0.2, nullptr},
    {5, 0.4, &SwipeAudio::playElectricSparkSound},
};

constexpr int STONES_WITHOUT_BEAMS = 6;

}  // namespace

Fighter::Fighter(const Stage& stage, qv::Layer& layer, const engine::Rect& clip, int number, Boss& boss)
    : canvas_(stage, layer),
      number_(number),
      boss_(boss),
      sprite_(
          canvas_.sprite(number == 1 ? "vexo-blue.png" : "vexo-green.png",
                         canvas_.layout.at(on_frame::FIGHTER_POS.at(static_cast<std::size_t>(number - 1))),
                         BEHIND_FRAME_LAYER, canvas_.layout.FIGHTER_SCALE)) {
    sprite_->setScissorRect(clip);
}

void Fighter::setImage(std::string_view frame) {
    canvas_.stage.kit.texturePacker.replaceImageForSprite(*sprite_, frame, DataBlocks::getGameAssetId());
}

void Fighter::warn(bool on) {
    if (!on) return zbt::safeDestroy(warningHalo_);
    // Repeated calls while the chain is held keep the halo that is there, so its pulse does not
    // restart with each new sword.
    if (warningHalo_) return;
    warningHalo_ = canvas_.sprite("vexo-blur.png", {}, BEHIND_FRAME_LAYER, canvas_.layout.FIGHTER_SCALE);
    // The link makes the halo follow the fighter's position, which is why it is created without
    // one.
    warningHalo_->linkLoc(sprite_);
    warningHalo_->setColor(engine::TRANSPARENT);
    Animation()
        .loop(Animation(warningHalo_, 0.3).seekColor(engine::WHITE).seekColor(engine::TRANSPARENT))
        .play(warningHalo_->scope());
}

bool Fighter::isAttacking() const {
    return lunge_.isActive() || std::ranges::any_of(attacks_, &engine::ActionHandle::isActive);
}

void Fighter::track(engine::ActionHandle attack) {
    // Finished handles are dropped whenever a new attack is added, so the list does not grow
    // through a long fight.
    std::erase_if(attacks_, std::not_fn(&engine::ActionHandle::isActive));
    attacks_.push_back(std::move(attack));
}

void Fighter::land(engine::Prop& missile, const Animation& flight, engine::Callback onImpact) {
    // `playOnce` disposes the missile before it calls `onImpact`, so an impact must not use the
    // missile.
    track(playOnce(missile, flight, std::move(onImpact)));
}

// Up to 4 stones give skill 1 or 2 by fighter number, and 5 or 6 give skill 3 or 4. Beyond that
// each extra stone is a beam worth 1 damage, taken off the final blow: 9 stones with power 20 send
// 3 beams, then skill 5 for 17.
void Fighter::heavyAttack(int matchCount, int atkPower) {
    if (matchCount <= STONES_WITHOUT_BEAMS)
        return actionHeavyAttack(matchCount < 5 ? number_ : number_ + 2, atkPower);
    const int beams = matchCount - STONES_WITHOUT_BEAMS;
    for (int beam = 1; beam <= beams; ++beam) {
        canvas_.after(beam * 0.1, [this, from = sprite_->getLoc()] { actionChargeAttackFollower(from); });
    }
    // The last beam leaves at `beams * 0.1` and flies 0.5 seconds, so the lunge starts as it
    // lands. Tracking this timer keeps `isAttacking` true from the first moment, before a beam has
    // been launched.
    track(canvas_.after(beams * 0.1 + 0.5, [this, rest = atkPower - beams] { actionHeavyAttack(5, rest); }));
}

void Fighter::playHeavyAttackSounds(int skill) {
    for (const AttackSound& sound : ATTACK_SOUNDS) {
        if (sound.skill != skill) continue;
        canvas_.after(sound.delay, [&stage = canvas_.stage, cue = sound.cue] {
            if (cue) return (stage.swipeAudio.*cue)();
            stage.swipeAudio.playPunchSound(stage.engine.scenery.range(1, SwipeAudio::PUNCH_VARIANTS));
        });
    }
}

void Fighter::actionHeavyAttack(int skill, int atkPower) {
    // One lunge at a time: `home` and `scale` below are read from the sprite, and in mid-flight
    // they would record a wrong place and size to return to.
    if (lunge_.isActive()) return;
    playHeavyAttackSounds(skill);
    const HeavyAttack& attack = HEAVY_ATTACKS[skill - 1];
    const Vec2 home = sprite_->getLoc();
    const Vec2 scale = sprite_->getScl();
    const Vec2 target = boss_.getLoc();
    // Captures by value, because the strike runs after this function has returned.
    const auto strike = [=, this] {
        canvas_.stage.particleHelper.createHeavyDamageSkillEffect(skill, canvas_.layer, target);
        boss_.monsterDamagedEffect(atkPower, false);
    };
    // The rest of the turn back to upright: skill 2 arrives at 450, which leaves 90, so it turns
    // 270 more and ends at 720. The final `setRot(0)` then clears the accumulated turns for the
    // next lunge.
    const float turnUpright = 360 - std::fmod(attack.angle + attack.spin, 360.0f);
    const Animation out(sprite_, attack.seconds);
    const Animation back(sprite_, 0.2);

    sprite_->setRot(attack.angle);
    lunge_ = Animation(sprite_)
                 .parallel({Animation(out).seekLoc(target), Animation(out).moveRot(attack.spin),
                            Animation(out).seekScl(scale * attack.growth)})
                 .callFunc(strike)
                 .wait(attack.linger)
                 .parallel({Animation(back).seekLoc(home, 0.3), Animation(back).moveRot(turnUpright),
                            Animation(back).seekScl(scale)})
                 .setRot(0)
                 .play(canvas_.scope);
}

void Fighter::actionChargeAttackFollower(Vec2 from) {
    const Stage& stage = canvas_.stage;
    const Vec2 start = from + canvas_.adjusted(canvas_.randomPoint({{-150, -50}, {-10, 50}}));
    const Vec2 target = boss_.getLoc();
    // The lower bound of 0.2 keeps a beam from coming out black.
    const auto channel = [&] { return stage.engine.scenery.real(0.2f, 1); };
    const Color color{channel(), channel(), channel(), 1};

    const auto beam = canvas_.effect(effects::FOLLOWER_ATTACK, start);
    // The scale must be read before it is zeroed, since the beam grows from nothing to twice this
    // size.
    const Vec2 scale = beam->getScl();
    beam->setScl({});
    beam->setRot(zbt::calcAngleRotation(start, target) + 90);
    beam->setColor(color);
    stage.swipeAudio.playBeamSound();
    canvas_.after(0.4, [&stage] { stage.swipeAudio.playBeamImpactSound(); });
    land(*beam, Animation(beam).seekScl(scale * 2, 0.3).seekLoc(target - canvas_.adjusted({50, 0}), 0.2),
         [=, this] {
             canvas_.effect(effects::FOLLOWER_ATTACK_EXPLOSION, target)->setColor(color);
             boss_.monsterDamagedEffect(1, true);
         });
}

// The fireball drifts a little, grows, flies to the boss, swells and shrinks away. Damage comes
// when the whole flight is over, 0.8 seconds after launch and 0.4 after it reaches the boss.
void Fighter::actionSpecialAttack(int atkPower) {
    const Stage& stage = canvas_.stage;
    const auto fireball = canvas_.effect(effects::FIRE_BALL, sprite_->getLoc());
    const Vec2 scale = fireball->getScl() * static_cast<float>(stage.engine.scenery.range(1, 2));
    fireball->setScl({0.1f, 0.1f});
    stage.swipeAudio.playFireBallSound();
    canvas_.after(0.2, [&stage] { stage.swipeAudio.playFireBlastSound(); });
    land(*fireball,
         Animation(fireball)
             .moveLoc(canvas_.adjusted(canvas_.randomPoint({{-50, -50}, {50, 50}})), 0.1)
             .seekScl(scale, 0.2)
             .seekLoc(boss_.getLoc(), 0.1)
             .seekScl(scale * 3, 0.2)
             .seekScl({}, 0.2),
         [this, atkPower] { boss_.monsterDamagedEffect(atkPower, true); });
}

}  // namespace game
