/*
 * Works out the open entries afresh on each call from the live player state and login state, which
 * it only reads. A list fetched earlier does not follow later changes.
 */
#pragma once

#include "game/data/saved-records.hpp"
#include "game/data/scenes.hpp"
#include "game/services/facebook.hpp"

namespace game {

/// Which support-us entries are still to be offered.
class RewardHelper {
public:
    RewardHelper(const zbt::ZBT& zbt, const PlayerState& state, const Facebook& facebook)
        : zbt_(zbt), state_(state), facebook_(facebook) {}

    zbt::ZBTList<Reward> getAvailableRewards() const;
    static Reward getReward(RewardId id);

private:
    const zbt::ZBT& zbt_;
    const PlayerState& state_;
    const Facebook& facebook_;
};

}  // namespace game
