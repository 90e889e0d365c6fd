#pragma once

#include "game/effects/stage.hpp"
#include "tulvo/tulvo-char.hpp"

namespace game {

inline constexpr int KID_TULVO_ID = 1;  ///< The monkey.
inline constexpr int MONSTER_1_TULVO_ID = 11;
inline constexpr int MONSTER_5_TULVO_ID = 15;

/// The character id of the guardian of a colour.
constexpr int guardianId(int color) {
    return MONSTER_1_TULVO_ID - 1 + color;
}

enum KidState {
    KID_STATE_CHEWING = 1,
    KID_STATE_FROWNING,
    KID_STATE_HAPPY,
    KID_STATE_SMILE,
    KID_STATE_STAND_BY,
    KID_STATE_WORRY,
    KID_STATE_MEDIUM_SWIPE,
    KID_STATE_LONG_SWIPE,
    KID_STATE_BOMB_EXPLODED,
};

enum MonsterState {
    MONSTER_STATE_BOMB_EXPLODED = 1,
    MONSTER_STATE_EAT,
    MONSTER_STATE_MEDIUM_SWIPE,
    MONSTER_STATE_LONG_SWIPE,
    MONSTER_STATE_STAND_BY,
    MONSTER_STATE_TIME_LOWER,
};

/// Knows each character's files.
class CharacterManager {
public:
    explicit CharacterManager(qv::Kit& kit) : tulvoCharManager_(kit) {}

    void loadCharacter(int id);
    std::shared_ptr<tulvo::TulvoChar> getCharacterTulvoSprite(int id) const {
        return tulvoCharManager_.getChar(id, true);
    }
    void unloadCharacter(int id) { tulvoCharManager_.unloadChar(id); }

private:
    tulvo::TulvoCharManager tulvoCharManager_;
};

/// The monkey or a guardian on screen. After every one-shot expression it returns to stand-by.
class Character {
public:
    struct Params {
        int id;
        qv::Layer& layer;
        Vec2 pos;
        float scale;
        int priority;
    };

    Character(CharacterManager& manager, SwipeAudio& audio, const Params& params);
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;
    ~Character();

    /// Takes a `KidState` or a `MonsterState`. The state that is playing is not restarted.
    void playAnimation(int state);
    int state() const { return state_; }
    Vec2 getLoc() const { return tulvo_->getLoc(); }

private:
    int startState() const {
        return id_ == KID_TULVO_ID ? int{KID_STATE_STAND_BY} : int{MONSTER_STATE_STAND_BY};
    }

    CharacterManager& manager_;
    SwipeAudio& audio_;
    int id_;
    int state_ = 0;
    std::shared_ptr<tulvo::TulvoChar> tulvo_;
};

}  // namespace game
