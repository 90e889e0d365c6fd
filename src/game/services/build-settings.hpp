#pragma once

#include <string>

namespace game {

/// What differs from one published build to the next. The values come from `cmake/settings.cmake`.
/// The keys, signatures and the secret go to their bridges and nowhere else, least of all to the log.
struct BuildSettings {
    struct AdKeys {
        std::string appId;
        std::string appSignature;
    };

    bool showAds = true;
    std::string packageId;

    std::string zorbeltUrl;
    std::string fbUrl;
    std::string twitterUrl;
    std::string engineUrl;
    std::string rateAppUrl;
    std::string rateAppUrlAndroid;
    std::string rateAppUrlAmazon;
    std::string appStoreUrl;
    std::string googlePlayUrl;
    std::string amazonUrl;

    std::string analyticsAppKey;
    std::string analyticsPrivateKey;
    AdKeys adsIOS;
    AdKeys adsAndroid;
    AdKeys adsAndroidAmazon;

    std::string socialAppId;
    std::string socialAppSecret;
    std::string iconUrl;
    std::string fanPageId;
    std::string fanPageUrl;
    std::string fanPageText;
    std::string zorbeltFanPageId;

    static BuildSettings ofThisBuild();
};

}  // namespace game
