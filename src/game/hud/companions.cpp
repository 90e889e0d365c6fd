/*
 * Builds the figures and counters around the board that a game mode needs, and keeps them up to
 * date. The constructor creates only the parts of its mode, so the update methods first check that
 * their part exists and otherwise do nothing. For a collected piece, `collect` flies a spark to
 * the mode's collecting place and runs the caller's callback on arrival.
 */
#include "game/hud/companions.hpp"

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

using engine::Animation;

constexpr int ATTACK_SCORE_PRIORITY = 28;
// A guardian uses this priority and the three above it, for its sign, its mark and piece, and its
// number. That fills 1 to 4 over the items layer, so the monkey follows at 5 and flying effects at
// 6; another level here would have to move both.
constexpr int GUARDIAN_PRIORITY = GAME_BOARD_COLLECTIBLE_ITEMS_LAYER + 1;
constexpr int KID_PRIORITY = GAME_BOARD_COLLECTIBLE_ITEMS_LAYER + 5;
constexpr int FLIGHT_PRIORITY = GAME_BOARD_COLLECTIBLE_ITEMS_LAYER + 6;
/// Of a piece's picture, whose shape reaches some 72 across: about 30 of the frame's pixels. Each colour has
/// a silhouette of its own within a set, so that a player who cannot tell red from green, or blue from
/// purple, still pairs each guardian with its pieces.
constexpr float GUARDIAN_PIECE_SCALE = 0.42f;

/// One line that never wraps.
TextStyle numberStyle(float size) {
    return {size, {1024, 2 * size}};
}

}  // namespace

Companions::Companions(const Stage& stage, qv::Layer& layer, CharacterManager& characters, GameMode mode)
    : canvas_(stage, layer), mode_(mode) {
    const HudLayout& layout = canvas_.layout;
    // The cases are ordered so that modes add up by falling through: score panic gets the monkey,
    // the eyelids and the score, arcade the eyelids and the score, and the monster fight the score
    // alone.
    switch (mode) {
        case GAME_MODE_SCORE_PANIC:
            kid_ = std::make_unique<Character>(
                characters, stage.swipeAudio,
                Character::Params{KID_TULVO_ID, layer, layout.at(on_frame::SCORE_PANIC_KID_POS),
                                  layout.SCORE_PANIC_KID_SCALE, KID_PRIORITY});
            [[fallthrough]];
        case GAME_MODE_ARCADE: createCrocodileEyelids(); [[fallthrough]];
        case GAME_MODE_MONSTER_FIGHT: createAttackScore(); break;
        case GAME_MODE_GEM_COLLECTOR: createGuardians(characters); break;
        case GAME_MODE_TIME_ATTACK: createBottle(); break;
    }
}

void Companions::createAttackScore() {
    const HudLayout& layout = canvas_.layout;
    const Vec2 pos = layout.at(on_frame::SCORE_PANEL_POS);
    canvas_.sprite("score-bar.png", pos, GAME_BOARD_LAYER, layout.BOARD_HUD_SCALE);
    // Stays blank until the first `updateAttackScore`.
    attackScoreText_ = canvas_.label(
        {"", pos, numberStyle(layout.SCORE_PANIC_FONT_SIZE), TEXT_ARCADE_SCORE_COLOR, ATTACK_SCORE_PRIORITY});
}

void Companions::updateAttackScore(int score) {
    if (attackScoreText_) attackScoreText_->setText(zbt::commaVvalue(score));
}

void Companions::createCrocodileEyelids() {
    const HudLayout& layout = canvas_.layout;
    // The frames are numbered from 1 in the order of the positions, so the two must be kept in
    // step.
    for (int number = 1; const Vec2 eye : on_frame::CROCODILE_EYELID_POS) {
        const std::string frame = "eye-" + std::to_string(number++) + ".png";
        animateEyelid(*canvas_.sprite(frame, layout.at(eye), GAME_BOARD_LAYER, layout.BOARD_HUD_SCALE));
    }
}

// Flips the lid in about half of the passes, then sets a timer that calls this method again, so
// the blinking keeps itself going. The timer is started in the eyelid's own scope, as its callback
// holds only a plain reference to the eyelid.
void Companions::animateEyelid(qv::DisplayObject& eyelid) {
    engine::Random& random = canvas_.stage.engine.scenery;
    if (random.percent() >= 50) eyelid.setVisible(!eyelid.getVisible());
    zbt::ZBTTimer::startTimer(eyelid.scope(), random.range(1, 2), [this, &eyelid] { animateEyelid(eyelid); });
}

void Companions::createGuardians(CharacterManager& characters) {
    const HudLayout& layout = canvas_.layout;
    for (int color = 1; color <= MAX_PIECES; ++color) {
        const Vec2 slot = on_frame::COLLECTIBLE_SLOT_POS.of(color);
        // The offset is added in the frame's coordinates, before the layout converts the sum.
        const Vec2 sign = layout.at(slot + on_frame::COLLECTIBLE_BAR_ADJ);
        Guardian& guardian = guardians_.of(color);
        canvas_.sprite("vexo-cave.png", layout.at(slot + on_frame::COLLECTIBLE_BACK_ADJ), BEHIND_FRAME_LAYER,
                       layout.COLLECTIBLE_SLOT_SCALE);
        // Also serves as the sign that this mode has guardians: the methods below test it before
        // they touch the other parts.
        guardian.character =
            std::make_unique<Character>(characters, canvas_.stage.swipeAudio,
                                        Character::Params{guardianId(color), canvas_.layer, layout.at(slot),
                                                          layout.COLLECTIBLE_SLOT_SCALE, GUARDIAN_PRIORITY});
        // Signs, numbers and marks each have a priority of their own, so that each kind is drawn in one go.
        canvas_.sprite("monster-bar.png", sign, GUARDIAN_PRIORITY + 1, layout.COLLECTIBLE_SLOT_BAR_SCALE);
        guardian.done = canvas_.sprite("check-finish.png", sign, GUARDIAN_PRIORITY + 2,
                                       layout.COLLECTIBLE_SLOT_BAR_SCALE);
        // Hidden until `updateCollectibleItemQty` reports that nothing is left to collect.
        guardian.done->setVisible(false);
        guardian.text = canvas_.label(
            {"", sign, layout.COLLECTIBLE_TEXT, TEXT_COLLECT_SCORE_COLOR, GUARDIAN_PRIORITY + 3});
    }
}

// The first call creates the sprites; later calls only swap their pictures, which keeps place,
// scale and priority as they are.
void Companions::showGuardianPieces(int piecesGroup) {
    const HudLayout& layout = canvas_.layout;
    const qv::TexturePacker& packer = canvas_.stage.kit.texturePacker;
    for (int color = 1; color <= MAX_PIECES; ++color) {
        Guardian& guardian = guardians_.of(color);
        // Guardians are created for all colours or for none, so one that is missing ends the loop.
        if (!guardian.character) return;
        const std::string frame = pieceFrameName(color, color, piecesGroup);
        if (guardian.piece) {
            packer.replaceImageForSprite(*guardian.piece, frame, DataBlocks::getGameAssetId());
        } else {
            const Vec2 slot = on_frame::COLLECTIBLE_SLOT_POS.of(color);
            guardian.piece =
                canvas_.sprite(frame, layout.at(slot + on_frame::COLLECTIBLE_PIECE_ADJ),
                               GUARDIAN_PRIORITY + 2, layout.BOARD_HUD_SCALE * GUARDIAN_PIECE_SCALE);
        }
    }
}

void Companions::updateCollectibleItemQty(int color, int qty) {
    const Guardian& guardian = guardians_.of(color);
    if (!guardian.character) return;
    // A quantity of 2 shows "2" without the mark; 0 or less shows the mark and no number.
    guardian.text->setText(qty > 0 ? std::to_string(qty) : "");
    guardian.done->setVisible(qty <= 0);
}

// Used for both the bottle and its closing shine, so that the two lie exactly over each other.
std::shared_ptr<qv::AtlasSprite> Companions::bottleSprite(std::string_view frame) {
    const HudLayout& layout = canvas_.layout;
    return canvas_.sprite(frame, layout.at(on_frame::COLLECTIBLE_METER_POS),
                          GAME_BOARD_COLLECTIBLE_ITEMS_LAYER, layout.COLLECTIBLE_METER_SCALE);
}

void Companions::createBottle() {
    const HudLayout& layout = canvas_.layout;
    collectibleMeter_ = bottleSprite("bottle-1.png");
    // The text matches a progress of 0, because updates show 100 less the progress.
    timeAttackScoreText_ = canvas_.label({"100", layout.at(on_frame::TIME_ATTACK_TEXT_POS),
                                          numberStyle(layout.TIME_ATTACK_FONT_SIZE), TEXT_TIME_ATTACK_COLOR});
    timeAttackScoreText_->setRot(-6);
}

void Companions::updateCollectibleItemAnyQty(int progress) {
    // The bottle and its number are created together, so this check covers both.
    if (!collectibleMeter_) return;
    canvas_.stage.kit.texturePacker.replaceImageForSprite(
        *collectibleMeter_, "bottle-" + std::to_string(bottleFrame(progress)) + ".png",
        DataBlocks::getGameAssetId());
    // Under the number, which must stay readable.
    canvas_.effect(effects::TIME_ATTACK_GET_GEM, collectibleMeter_->getPos())->setPriority(FLIGHT_PRIORITY);
    // Counts down what is left: a progress of 30 shows 70.
    timeAttackScoreText_->setText(std::to_string(100 - progress));
}

void Companions::playCollectibleMeterEndAnim() {
    const auto shine = bottleSprite("bottle-animation.png");
    const auto burst = [this, center = shine->getPos()] {
        for (int i = 0; i < 5; ++i) {
            const Vec2 offset = canvas_.randomPoint(engine::Rect::centered(canvas_.adjusted({160, 160})));
            canvas_.stage.particleHelper.createExplosionStarEffect(canvas_.layer, center + offset);
        }
    };
    shine->setBlendMode(engine::BLEND_ADD);  // so that it starts unseen, not as a black bottle
    shine->setColor(engine::BLACK);
    // Brightens for one second, sets off the five stars at its peak, and fades in another half
    // second.
    playOnce(
        *shine,
        Animation(shine).seekColor(engine::WHITE, 1).callFunc(burst).seekColor(engine::TRANSPARENT, 0.5));
}

void Companions::updateKidState(KidState state) {
    if (kid_) kid_->playAnimation(state);
}

void Companions::updateMonster(MonsterState state, std::optional<int> id) {
    for (int color = 1; color <= MAX_PIECES; ++color) {
        const auto& guardian = guardians_.of(color).character;
        // Without an id every guardian plays the state; with id 12 only that of colour 2 does.
        if (guardian && (!id || id == guardianId(color))) guardian->playAnimation(state);
    }
}

void Companions::glowPiece(int value) {
    // A value that is no colour glows at the place, and in the blend colour, of the last piece.
    const int color = isColorValue(value) ? value : MAX_PIECES;
    const auto glow = canvas_.picture("images/effects/particles/glow/glow",
                                      canvas_.layout.at(on_frame::PIECE_POS.of(color)));
    glow->setBlendMode(engine::BLEND_ALPHA_ADD);
    glow->setScale(uniform(canvas_.layout.PIECE_SCL.of(color)));
    glow->setColor(engine::TRANSPARENT);
    // The colour takes 0.3 seconds to come and 0.3 to go, while the glow makes two full turns.
    playOnce(*glow,
             Animation().parallel(
                 {Animation(glow, 0.3).seekColor(getPieceBlendColor(color)).seekColor(engine::TRANSPARENT),
                  Animation(glow).moveRot(720)}));
}

// Gives a place in the frame's coordinates, which `collect` still has to convert. Only the gem
// collector mode looks at the value, which must then be a colour that has a slot.
Vec2 Companions::collectorPos(int value) const {
    switch (mode_) {
        case GAME_MODE_GEM_COLLECTOR: return on_frame::COLLECTIBLE_SLOT_POS.of(value);
        case GAME_MODE_SCORE_PANIC: return on_frame::SCORE_PANIC_COLLECT_POS;
        case GAME_MODE_MONSTER_FIGHT: return on_frame::POWER_LEVEL_TEXT_POS;
        default: return on_frame::COLLECTIBLE_METER_POS;
    }
}

void Companions::collect(Vec2 from, int value, engine::Callback onArrived) {
    const auto spark = canvas_.effect(effects::GEM_COLLECT, from);
    spark->setColor(getPieceBlendColor(value));
    spark->setPriority(FLIGHT_PRIORITY);
    const Vec2 target = canvas_.layout.at(collectorPos(value)) + canvas_.adjusted({0, 5});
    // The callback sits between the flight and the shrinking, so a counter it updates changes as
    // the spark lands and not 0.35 seconds later.
    playOnce(*spark, Animation(spark)
                         .seekLoc(target, GEM_COLLECT_SPEED)
                         .callFunc(std::move(onArrived))
                         .seekScl({}, 0.35, engine::Ease::EASE_OUT));
}

}  // namespace game
