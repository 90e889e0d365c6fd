/*
 * Ties the numbered states of the monkey and the guardians to their animations and sounds. A
 * character has its files loaded before it asks for its sprite, then starts in stand-by; each
 * finished playback leads back there through a callback.
 */
#include "game/hud/character.hpp"

namespace game {
namespace {

struct Expression {
    tulvo::TulvoChar::Playback playback;
    // Null for an expression without a sound.
    void (SwipeAudio::*sfxFunc)() = nullptr;
};

// In the order of the states.
constexpr Expression KID_EXPRESSIONS[]{
    {{"chewing", 0.05f}},
    {{"frowning", 0.05f}, &SwipeAudio::playMonkeyFrowningSound},
    {{"happy", 0.05f}, &SwipeAudio::playMonkeyLaughSound},
    {{"smile", 0.05f}, &SwipeAudio::playMonkeyHappySound},
    {{"stand-by", 0.05f, true}},
    {{"worry", 0.03f, true}, &SwipeAudio::playMonkeyScareSound},
    {{"swipe-1", 0.05f}, &SwipeAudio::playMonkeySwipe1Sound},
    {{"swipe-2", 0.05f}, &SwipeAudio::playMonkeySwipe2Sound},
    {{"bomb", 0.05f}},
};

// State n reads entry n - 1, so `MONSTER_STATE_EAT`, which is 2, finds "eating-candy". A new state
// needs its entry at the same place.
constexpr Expression MONSTER_EXPRESSIONS[]{
    {{"bomb", 0.04f}},    {{"eating-candy", 0.1f}},    {{"swipe-1", 0.02f}},
    {{"swipe-2", 0.02f}}, {{"stand-by", 0.02f, true}}, {{"time-lower", 0.05f}},
};

std::span<const Expression> expressionsOf(int id) {
    // Any id other than the monkey's counts as a guardian.
    if (id == KID_TULVO_ID) return KID_EXPRESSIONS;
    return MONSTER_EXPRESSIONS;
}

}  // namespace

void CharacterManager::loadCharacter(int id) {
    std::vector<std::string_view> loops;
    for (const Expression& expression : expressionsOf(id)) {
        if (expression.playback.isLoop) loops.push_back(expression.playback.name);
    }
    if (id == KID_TULVO_ID) {
        const std::string folder = "images/play-screen/monkey/";
        tulvoCharManager_.loadChar(id, folder + "skeleton.json", folder + "char", loops);
    } else {
        const std::string folder = "images/play-screen/monsters/";
        // Undoes `guardianId`: id 13 less 10 gives colour 3 and the folder "monster3".
        const int color = id - guardianId(0);
        const std::string atlas =
            folder + "monster" + std::to_string(color) + '/' + std::string(COLOR_NAMES.of(color));
        tulvoCharManager_.loadChar(id, folder + "skeleton.json", atlas, loops);
    }
}

Character::Character(CharacterManager& manager, SwipeAudio& audio, const Params& params)
    : manager_(manager), audio_(audio), id_(params.id) {
    manager_.loadCharacter(id_);
    tulvo_ = manager_.getCharacterTulvoSprite(id_);
    tulvo_->setLayer(&params.layer);
    tulvo_->setScale({params.scale, params.scale});
    tulvo_->setLoc(params.pos);
    tulvo_->setPriority(params.priority);
    playAnimation(startState());
}

Character::~Character() {
    tulvo_->dispose();
    manager_.unloadCharacter(id_);
}

void Character::playAnimation(int state) {
    const auto expressions = expressionsOf(id_);
    // `state_` starts at 0, which is no valid state, so the constructor's first stand-by gets
    // through. The monkey takes 1 to 9 and a guardian 1 to 6; other numbers are ignored.
    if (state == state_ || state < 1 || state > std::ssize(expressions)) return;
    state_ = state;
    const Expression& expression = expressions[static_cast<std::size_t>(state - 1)];
    // Should this run while stand-by itself is playing, the check above finds the state unchanged
    // and nothing happens.
    tulvo_->playAnim(expression.playback, [this] { playAnimation(startState()); });
    if (expression.sfxFunc) (audio_.*expression.sfxFunc)();
}

}  // namespace game
