/*
 * Forwards the app's keys and its named events to the analytics bridge. Neither the bridge nor the
 * settings are owned, so both must outlive this object.
 */
#pragma once

#include "game/services/build-settings.hpp"
#include "zbt/bridges.hpp"

namespace game {

/// Off mobile there is no bridge, and nothing is recorded.
class Analytics {
public:
    Analytics(zbt::ZBTVEXOAmazonAnalytics* bridge, const BuildSettings& settings)
        : bridge_(bridge), settings_(settings) {}

    void init() {
        if (bridge_) bridge_->init(settings_.analyticsAppKey, settings_.analyticsPrivateKey);
    }

    // A click on a reward, for example, is sent with a count of 1 and the reward's type as an
    // attribute.
    void logEvent(const std::string& eventName, int count = 0,
                  const zbt::ZBTVEXOAmazonAnalytics::Attributes& attributes = {}) {
        if (bridge_) bridge_->recordEvent(eventName, count, attributes);
    }

private:
    zbt::ZBTVEXOAmazonAnalytics* bridge_;
    const BuildSettings& settings_;
};

}  // namespace game
