/*
 * Passes ad requests to the network's bridge and decides which moments ask for one. Interstitials
 * also need a build with ads turned on; the page of more apps does not.
 */
#include "game/services/ads.hpp"

namespace game {

void Chartboost::init() {
    if (!bridge_) return;
    const BuildSettings& settings = app_.settings;
    // The Amazon flag can be true only on Android, so on iOS this choice is made but not used.
    const auto& android = app_.ANDROID_BUILD_TARGET_AMAZON ? settings.adsAndroidAmazon : settings.adsAndroid;
    const auto& keys = zbt_.isiOS() ? settings.adsIOS : android;
    bridge_->init(keys.appId, keys.appSignature);
}

void Chartboost::preloadAds(std::string_view /*location*/) {
    if (bridge_ && app_.settings.showAds) bridge_->loadInterstitial(std::string(LOCATION_DEFAULT));
}

void Chartboost::showAds(std::string_view /*location*/) {
    if (bridge_ && app_.settings.showAds) bridge_->showInterstitial(std::string(LOCATION_DEFAULT));
}

void Chartboost::showMoreApps() {
    if (bridge_) bridge_->showMoreApps();
}

void AdsManager::init() {
    levelCount_ = 0;
    chartboost_.preloadAds(Chartboost::LOCATION_DEFAULT);
}

void AdsManager::showMenuAds() {
    if (!app_.isFirstRun) chartboost_.showAds(Chartboost::LOCATION_MENU);
}

void AdsManager::showLevelUpAds() {
    // Every second level-up asks for an ad: the first makes the count 1 and returns, the second
    // makes it 2, resets it and shows.
    if (++levelCount_ < 2) return;
    levelCount_ = 0;
    chartboost_.showAds(Chartboost::LOCATION_LEVEL_UP);
}

}  // namespace game
