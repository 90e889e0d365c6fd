#pragma once

#include "game/services/build-settings.hpp"
#include "zbt/bridges.hpp"
#include "zbt/zbt-config.hpp"

namespace game {

/// The side of the application delegate that services and screens use: the app's name and its links.
class AppLinks {
public:
    AppLinks(const zbt::ZBT& zbt, const zbt::Bridges& bridges, const BuildSettings& build, bool targetsAmazon)
        : settings(build),
          ANDROID_BUILD_TARGET_AMAZON(zbt.isAndroid() && targetsAmazon),
          zbt_(zbt),
          bridges_(bridges) {}

    const std::string name = "Palmora";
    const BuildSettings& settings;
    const bool ANDROID_BUILD_TARGET_AMAZON;
    bool isFirstRun = true;  ///< For the whole of the first run after installation.

    /// True if the link is known to have opened, which only iOS can tell.
    bool openUrl(const std::string& url) const;
    bool openRateAppPage() const;
    std::optional<std::string> getAppStoreUrl() const;
    const std::string& getFBUrl() const { return settings.fanPageUrl; }
    const std::string& getFBUrlText() const { return settings.fanPageText; }

    std::optional<std::string> getUserDefaultsProp(const std::string& key, const std::string& type) const;
    void setUserDefaultsProp(const std::string& key, const std::string& value) const;

protected:
    const zbt::ZBT& zbt_;
    const zbt::Bridges& bridges_;
};

}  // namespace game
