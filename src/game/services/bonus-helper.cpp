/*
 * Holds the table of support-us entries, each paired with the player's flag that marks it done,
 * and filters it into the list that the reward screen shows.
 */
#include "game/services/bonus-helper.hpp"

namespace game {
namespace {

struct Offer {
    Reward reward;
    PlayerState::Flag PlayerState::*done;
};

// The order here is the order of the buttons on the screen.
constexpr Offer OFFERS[]{
    {{REWARD_ID_RATE_APP, true, "Rate App", "rate-app.png"}, &PlayerState::didRateApp},
    {{REWARD_ID_LIKE_APP, true, "Like Toffrel", "like-game.png"}, &PlayerState::didLikeApp},
    {{REWARD_ID_LIKE_ZORBELT, true, "Like Zorbelt", "like-zorbelt.png"}, &PlayerState::didLikeZorbelt},
    {{REWARD_ID_FOLLOW_TWITTER, true, "Follow Twitter", "follow-zorbelt.png"},
     &PlayerState::didFollowTwitter},
    {{REWARD_ID_CONNECT_FB, true, "FB Share", "share-facebook.png"}, &PlayerState::didShareFB},
};

}  // namespace

zbt::ZBTList<Reward> RewardHelper::getAvailableRewards() const {
    const bool canConnect = zbt_.hasFacebook() && !facebook_.isLoggedIn();
    zbt::ZBTList<Reward> rewards;
    for (const auto& [reward, done] : OFFERS) {
        // A flag that is anything but true leaves its entry open. The share entry also needs a
        // platform with Facebook and a player who is not logged in.
        if (state_.*done != true && (reward.id != REWARD_ID_CONNECT_FB || canConnect)) rewards.add(reward);
    }
    return rewards;
}

Reward RewardHelper::getReward(RewardId id) {
    // The id must be one of those in OFFERS, because the entry found is used directly.
    return std::ranges::find(OFFERS, id, [](const Offer& offer) { return offer.reward.id; })->reward;
}

}  // namespace game
