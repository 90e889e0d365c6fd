/*
 * Builds the service facades together and wires them to each other. Members are built in
 * declaration order, so each one that others are made from is declared before them.
 */
#pragma once

#include "game/services/ads.hpp"
#include "game/services/analytics.hpp"
#include "game/services/bonus-helper.hpp"
#include "game/services/social-gaming-service.hpp"

namespace game {

/// The facades of the outside services.
struct Services {
    Services(const engine::Engine& engine, const zbt::ZBT& zbt, const zbt::Bridges& bridges, AppLinks& app,
             const PlayerState& state)
        : appDelegate(app),
          analytics(bridges.analytics, app.settings),
          chartboost(bridges.chartboost, zbt, app),
          facebook(engine, bridges.facebook, app),
          gameCircle(bridges.gameCircle),
          rewardHelper(zbt, state, facebook) {}

    AppLinks& appDelegate;
    Analytics analytics;
    Chartboost chartboost;
    Facebook facebook;
    GameCircle gameCircle;
    // Keeps a reference to `gameCircle`, which may not be copied, so a `Services` cannot be copied
    // either.
    SocialGamingService sgs{gameCircle};
    RewardHelper rewardHelper;
    AdsManager adsManager{chartboost, appDelegate};
};

}  // namespace game
