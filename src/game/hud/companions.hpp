#pragma once

#include "game/data/game-mode.hpp"
#include "game/hud/character.hpp"
#include "game/hud/hud-canvas.hpp"

namespace game {

/// Who and what keeps the player company in one game: the guardians, the monkey, the bottle, the
/// crocodiles, and the goal's number. An operation on something that the mode lacks does nothing.
class Companions {
public:
    Companions(const Stage& stage, qv::Layer& layer, CharacterManager& characters, GameMode mode);

    /// The number on the dark panel: tiles, points or hit points still to go.
    void updateAttackScore(int score);
    /// A guardian's sign: the gems it still wants, or a check mark.
    void updateCollectibleItemQty(int color, int qty);
    /// Beside each guardian's sign, its colour's piece as the board draws it in the art group `piecesGroup`.
    void showGuardianPieces(int piecesGroup);
    /// The bottle's level and number, with a sparkle.
    void updateCollectibleItemAnyQty(int progress);
    void playCollectibleMeterEndAnim();

    void updateKidState(KidState state);
    /// All five guardians, unless one is named by its character id.
    void updateMonster(MonsterState state, std::optional<int> id = {});
    /// Lights a colour's mark in the wreck's scene. Any other value lights the yellow one.
    void glowPiece(int value);

    /// Flies a spark of the piece's colour from `from` to whoever collects it in this mode.
    void collect(Vec2 from, int value, engine::Callback onArrived);

private:
    struct Guardian {
        std::unique_ptr<Character> character;
        std::shared_ptr<qv::TextLabel> text;
        std::shared_ptr<qv::AtlasSprite> done;
        std::shared_ptr<qv::AtlasSprite> piece;
    };

    void createAttackScore();
    void createCrocodileEyelids();
    void animateEyelid(qv::DisplayObject& eyelid);
    void createGuardians(CharacterManager& characters);
    void createBottle();
    std::shared_ptr<qv::AtlasSprite> bottleSprite(std::string_view frame);
    Vec2 collectorPos(int value) const;

    HudCanvas canvas_;
    GameMode mode_;
    std::shared_ptr<qv::TextLabel> attackScoreText_;
    std::shared_ptr<qv::TextLabel> timeAttackScoreText_;
    std::shared_ptr<qv::AtlasSprite> collectibleMeter_;
    std::unique_ptr<Character> kid_;
    PerColor<Guardian> guardians_;
};

/// Which of the bottle's ten pictures shows a progress in percent. Only an empty bottle looks empty, and
/// only a full one full.
constexpr int bottleFrame(int progress) {
    if (progress <= 0) return 1;
    if (progress >= 100) return 10;
    return std::clamp((progress + 9) / 10, 2, 9);
}

}  // namespace game
