#pragma once

#include "game/services/app-links.hpp"

namespace game {

/// The ad network's bridge module. Off mobile there is no bridge, and every call does nothing.
class Chartboost {
public:
    static constexpr std::string_view LOCATION_DEFAULT = "Default";
    static constexpr std::string_view LOCATION_MENU = "mainmenu";
    static constexpr std::string_view LOCATION_LEVEL_UP = "levelup";
    static constexpr std::string_view LOCATION_GAME_OVER = "gameover";

    Chartboost(zbt::ZBTVEXOChartboostAndroid* bridge, const zbt::ZBT& zbt, const AppLinks& app)
        : bridge_(bridge), zbt_(zbt), app_(app) {}

    void init();
    /// Only in a build with ads. The network knows one location, so every placement is sent as the default.
    void preloadAds(std::string_view location);
    void showAds(std::string_view location);
    void showMoreApps();

private:
    zbt::ZBTVEXOChartboostAndroid* bridge_;
    const zbt::ZBT& zbt_;
    const AppLinks& app_;
};

/// When an interstitial is asked for.
class AdsManager {
public:
    AdsManager(Chartboost& chartboost, const AppLinks& app) : chartboost_(chartboost), app_(app) {}

    void init();
    void showMenuAds();
    void showLevelUpAds();
    void showGameOverAds() { chartboost_.showAds(Chartboost::LOCATION_GAME_OVER); }
    void showMoreGamesAds() { chartboost_.showMoreApps(); }

private:
    Chartboost& chartboost_;
    const AppLinks& app_;
    int levelCount_ = 0;  ///< Level-ups since the last level-up ad, over all games.
};

}  // namespace game
