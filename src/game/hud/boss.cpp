/*
 * Plays the boss and its healer as animations over fixed home positions. `enter` resets the
 * monster and gives it the level's picture, hits and healing lay numbers and tints over it, and
 * `killMonster` fades it out until the next `enter`. The animations share the monster's place,
 * colour and scale, so handles kept in members let one call stop another's animation or hold back
 * while it runs.
 */
#include "game/hud/boss.hpp"

namespace game {
namespace {

using engine::Animation;
using engine::TRANSPARENT;
using engine::WHITE;

constexpr Color HURT_COLOR{1, 0, 0, 1};
constexpr Color HEAL_COLOR{0.41f, 0.97f, 0.19f, 1};

}  // namespace

// The initialisers build on one another: `canvas_` supplies the layout, `healerHome_` places the
// healer, and `fullScale_` is read from the new sprite. The members must stay declared in this
// order.
Boss::Boss(const Stage& stage, qv::Layer& layer, const engine::Rect& clip)
    : canvas_(stage, layer),
      home_(canvas_.layout.at(on_frame::MONSTER_POS)),
      healerHome_(canvas_.layout.at(on_frame::MONSTER_HEALER_POS)),
      monster_(canvas_.scope.adopt(
          stage.kit.texturePacker.newSpriteFromSheet("boss-1.png", DataBlocks::getBossAssetId(), &layer))),
      healer_(canvas_.sprite("boss-support.png", healerHome_, BEHIND_FRAME_LAYER,
                             canvas_.layout.MONSTER_HEALER_SCALE)),
      fullScale_(monster_->getScl() * canvas_.layout.MONSTER_SCALE) {
    monster_->setPos(home_);
    monster_->setPriority(BEHIND_FRAME_LAYER);
    monster_->setScissorRect(clip);

    const auto halo =
        canvas_.sprite("boss-support-blur.png", {}, BEHIND_FRAME_LAYER, canvas_.layout.MONSTER_HEALER_SCALE);
    // The halo gets no position of its own; the link makes it follow the healer, bobbing included.
    halo->linkLoc(healer_);
    Animation().loop(Animation(halo).seekColor(TRANSPARENT).seekColor(WHITE)).play(halo->scope());
}

void Boss::enter(int level) {
    monsterKilled_ = false;
    // A fade left over from the last boss would work against the white set below.
    death_.stop();
    entrance_.stop();
    canvas_.stage.kit.texturePacker.replaceImageForSprite(
        *monster_, "boss-" + std::to_string(bossForLevel(level)) + ".png", DataBlocks::getBossAssetId());
    monster_->setColor(WHITE);
    // Grows from a hundredth of the full size, which was stored at construction, so the scale at
    // which the last entrance stopped does not matter.
    monster_->setScl(fullScale_ * 0.01f);
    // The first boss waits for the get-ready banner.
    entrance_ = Animation(monster_).wait(level == 1 ? 3 : 0).seekScl(fullScale_, 0.3).play(canvas_.scope);
}

void Boss::floatAway(qv::DisplayObject& object, float distance) {
    playOnce(object,
             Animation().parallel({Animation(object).moveLoc(canvas_.adjusted({0, distance}), 1),
                                   Animation(object).seekColor(TRANSPARENT, 1, engine::Ease::EASE_OUT)}));
}

void Boss::monsterDamagedEffect(int atkPower, bool isRandomTextPos) {
    Vec2 pos = canvas_.layout.at(on_frame::MONSTER_TEXT_POS);
    if (isRandomTextPos) pos = pos + canvas_.adjusted(canvas_.randomPoint({{-200, -80}, {50, 80}}));
    canvas_.stage.swipeAudio.playMonsterGrowlSound(
        canvas_.stage.engine.scenery.range(1, SwipeAudio::GROWL_VARIANTS));
    floatAway(*canvas_.sprite("hit-manual.png", pos, {}, 1.3f), 50);
    floatAway(*canvas_.label({'-' + std::to_string(atkPower), pos, canvas_.layout.MONSTER_TEXT, HURT_COLOR}),
              50);
    // A hit during a shake still growls and shows its number, but does not start a second shake.
    if (!shake_.isActive()) shake();
}

// Each jump is measured from `home_`, not from the last point, so the offsets never add up. The
// loop has no end of its own: the callback stops it after 0.3 seconds, perhaps in mid-jump or half
// red, and therefore restores both place and colour.
void Boss::shake() {
    Animation jumps(monster_, 0.05);
    for (int i = 0; i < 3; ++i) jumps.seekLoc(home_ + canvas_.randomPoint({{-10, -10}, {10, 10}}));
    const Animation flush = Animation(monster_, 0.1).seekColor(HURT_COLOR).seekColor(WHITE);
    shake_ = Animation().loop(Animation().parallel({jumps, flush})).play(canvas_.scope);
    canvas_.after(0.3, [this] {
        shake_.stop();
        monster_->setPos(home_);
        monster_->setColor(WHITE);
    });
}

void Boss::healMonster(int healPower) {
    // Stops the bobbing and puts the healer back at the point from which the waves start.
    warn(false);
    sendHealingWaves();  // first, so that they pass behind the number
    const Vec2 pos = home_ + canvas_.adjusted({100, -20});
    floatAway(*canvas_.sprite("boss-support-effect.png", pos), -50);
    floatAway(*canvas_.label({'+' + std::to_string(healPower), pos, canvas_.layout.SCORE_TEXT, WHITE}), -50);
    canvas_.stage.swipeAudio.playHealingSound();
    Animation(monster_, 0.1).seekColor(HEAL_COLOR).seekColor(WHITE).play(canvas_.scope);
}

void Boss::sendHealingWaves() {
    for (int i = 0; i < 5; ++i) {
        const auto wave = canvas_.picture("images/effects/particles/monster-heal/wave", healerHome_);
        wave->setBlendMode(engine::BLEND_ADD);
        Color color = HEAL_COLOR;
        // The five waves start 0.02 seconds apart with alpha 1, 0.9, 0.8, 0.7 and 0.6, which makes
        // a fading trail.
        color.a -= 0.1f * static_cast<float>(i);
        playOnce(*wave, Animation(wave)
                            .wait(0.02 * (i + 1))
                            .setColor(color)
                            .parallel({Animation(wave).seekLoc(home_, 0.3),
                                       Animation(wave).seekScl(wave->getScl() * 0.1f, 0.3)}));
    }
}

void Boss::warn(bool on) {
    if (!on) {
        bob_.stop();
        // The bobbing may have been stopped halfway, so the healer is put back.
        healer_->setPos(healerHome_);
    } else if (!bob_.isActive()) {
        bob_ = Animation()
                   .loop(Animation(healer_)
                             .seekLoc(healerHome_ + canvas_.adjusted({0, 1}), 0.3)
                             .seekLoc(healerHome_ + canvas_.adjusted({0, -5}), 0.5))
                   .play(canvas_.scope);
    }
}

void Boss::killMonster() {
    // The end of a shake paints the monster white, which would undo the fade. A request made
    // during one is dropped, not queued, so the caller has to ask again.
    if (monsterKilled_ || death_.isActive() || shake_.isActive()) return;
    canvas_.stage.swipeAudio.playMonsterDieSound(
        canvas_.stage.engine.scenery.range(1, SwipeAudio::DEATH_VARIANTS));
    canvas_.effect(effects::MONSTER_KILLED, getLoc());
    // The flag is set only when the fade is over, so `isMonsterKilled` stays false for the half
    // second it takes.
    death_ = Animation(monster_).seekColor(TRANSPARENT, 0.5).play(canvas_.scope, [this] {
        monsterKilled_ = true;
    });
}

}  // namespace game
