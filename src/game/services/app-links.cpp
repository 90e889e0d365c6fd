/*
 * Chooses the links and the stored-property calls that fit the platform, and hands them to that
 * platform's bridge. Off mobile, nothing opens or is stored, and the getters return no value.
 */
#include "game/services/app-links.hpp"

namespace game {

bool AppLinks::openUrl(const std::string& url) const {
    // The Android helper's call gives no result to pass on, so the return value is false there
    // even after the link was handed over.
    if (zbt_.isAndroid()) bridges_.helper->openURL(url);
    return zbt_.isiOS() && bridges_.appIOS->openUrl(url);
}

bool AppLinks::openRateAppPage() const {
    if (zbt_.isiOS()) return openUrl(settings.rateAppUrl);
    // Off mobile this picks the plain Android link, which openUrl then ignores.
    return openUrl(ANDROID_BUILD_TARGET_AMAZON ? settings.rateAppUrlAmazon : settings.rateAppUrlAndroid);
}

std::optional<std::string> AppLinks::getAppStoreUrl() const {
    if (zbt_.isiOS()) return settings.appStoreUrl;
    if (zbt_.isAndroid()) return ANDROID_BUILD_TARGET_AMAZON ? settings.amazonUrl : settings.googlePlayUrl;
    return std::nullopt;
}

std::optional<std::string> AppLinks::getUserDefaultsProp(const std::string& key,
                                                         const std::string& type) const {
    // Only iOS uses the type; the Android lookup goes by the key alone.
    if (zbt_.isiOS()) return bridges_.appIOS->getUserDefaultsProp(key, type);
    if (zbt_.isAndroid()) return bridges_.helper->getSharedProp(key);
    return std::nullopt;
}

void AppLinks::setUserDefaultsProp(const std::string& key, const std::string& value) const {
    if (zbt_.isiOS()) bridges_.appIOS->setUserDefaultsProp(key, value);
    if (zbt_.isAndroid()) bridges_.helper->setSharedProp(key, value);
}

}  // namespace game
