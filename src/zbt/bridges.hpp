#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the game needs of the host application's native classes. Listeners are called on the game's thread.

namespace zbt {

/// Keeps a listener on its bridge for as long as it is held, as `engine::Subscription` does on a dispatcher.
/// A bridge keeps one listener an event, the one set last, and calls it only while this is held. So an owner
/// that goes takes off its own listener, and never one that another owner has set since.
using BridgeSubscription = std::shared_ptr<const void>;

class Bridge {
public:
    Bridge() = default;
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;
    virtual ~Bridge() = default;
};

class ZBTVEXOAppIOS : public Bridge {
public:
    enum class Event {
        APP_DID_BECOME_ACTIVATE,
        APP_WILL_RESIGN_ACTIVE,
        APP_WILL_ENTER_FOREGROUND,
        APP_DID_ENTER_BACKGROUND,
        APP_WILL_TERMINATE,
        APP_OPENED_FROM_URL,
    };

    [[nodiscard]] virtual BridgeSubscription setListener(Event event, std::function<void()> listener) = 0;
    /// True if the link opened.
    virtual bool openUrl(const std::string& url) = 0;
    virtual std::optional<std::string> getUserDefaultsProp(const std::string& key,
                                                           const std::string& type) = 0;
    virtual void setUserDefaultsProp(const std::string& key, const std::string& value) = 0;
};

class ZBTVEXOHelper : public Bridge {
public:
    enum class Event { BACK_BUTTON_PRESSED };

    /// A listener that answers false leaves the press to the host.
    [[nodiscard]] virtual BridgeSubscription setListener(Event event, std::function<bool()> listener) = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void setAutoRender(bool enabled) = 0;
    virtual std::optional<std::string> getSharedProp(const std::string& key) = 0;
    virtual void setSharedProp(const std::string& key, const std::string& value) = 0;
};

/// Effects are loaded once and played by id; music players are known by their path. Levels run from 0 to 1.
class ZBTVEXOAudioAndroid : public Bridge {
public:
    virtual void init(int maxStreams) = 0;
    virtual void enablePlaySoundInstantly(bool enabled) = 0;
    virtual int loadSound(const std::string& path, bool isAsset) = 0;
    /// Returns a stream id.
    virtual int playSound(int soundId, int loopCount, double level) = 0;
    virtual bool isMusicPlayerExist(const std::string& path) = 0;
    /// Makes the path's player on channel 0 (music) or 1 (ambient) and starts it.
    virtual void loadMusic(int channel, const std::string& path, bool loop, double left, double right) = 0;
    /// Starts the player again, at its channel's level even after a fade-out.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic(const std::string& path) = 0;
    virtual void pauseMusic(const std::string& path) = 0;
    virtual void setMusicVolume(const std::string& path, double left, double right) = 0;
    virtual void updateMusicVolume(int channel, double left, double right) = 0;
    virtual void pauseAllMusics() = 0;
    virtual void resumeAllMusics() = 0;
};

/// Sign-in, leaderboards and cloud save.
class ZBTVEXOAmazonGameCircle : public Bridge {
public:
    enum class Event { ON_WHISPERSYNC_CONFLICTS };
    using MapHandle = int;
    /// The values are the texts of saved records.
    using ConflictListener = std::function<void(
        MapHandle map, const std::string& key, const std::string& localValue, const std::string& cloudValue)>;

    [[nodiscard]] virtual BridgeSubscription setListener(Event event, ConflictListener listener) = 0;
    virtual void showLogin() = 0;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;
    virtual void showLeaderboards() = 0;
    virtual bool resolveWhispersyncConflict(MapHandle map, const std::string& key, bool useLocalValue) = 0;
};

class ZBTVEXOAmazonAnalytics : public Bridge {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual void init(const std::string& appKey, const std::string& privateKey) = 0;
    virtual void recordEvent(const std::string& name, int count, const Attributes& attributes) = 0;
};

class ZBTVEXOChartboostAndroid : public Bridge {
public:
    virtual void init(const std::string& appId, const std::string& appSignature) = 0;
    virtual void loadInterstitial(const std::string& location) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual void showMoreApps() = 0;
};

// The iOS classes of these three services offer the same operations as the Android ones.
using ZBTVEXOAmazonGameCircleIOS = ZBTVEXOAmazonGameCircle;
using ZBTVEXOAmazonAnalyticsIOS = ZBTVEXOAmazonAnalytics;
using ZBTVEXOChartBoostIOS = ZBTVEXOChartboostAndroid;

class ZBTVEXOFacebookIOS : public Bridge {
public:
    enum class Event {
        DID_LOGIN,
        DID_LOGOUT,
        RETRIEVED_USER_DETAILS,
        PUBLISH_DIALOG_CLOSED,
        RETRIEVED_PROFILE_PICTURE,
        SELECTED_FRIENDS,
        RETRIEVED_SCORES,
        RETRIEVED_APP_REQUESTS,
        RETRIEVED_FRIENDS,
        RETRIEVED_PERMISSIONS,
        REQUESTED_PERMISSIONS,
        RETRIEVED_GRAPH_REQUEST_DATA,
    };

    struct Reply {
        bool success = false;
        std::map<std::string, std::string> data;
    };

    [[nodiscard]] virtual BridgeSubscription setListener(Event event,
                                                         std::function<void(const Reply&)> listener) = 0;
    virtual bool init(const std::string& appId, const std::string& secret,
                      const std::string& schemeSuffix) = 0;
    virtual void login() = 0;
    virtual void publish(const std::string& title, const std::string& message, const std::string& url,
                         const std::string& imageUrl, const std::string& userId) = 0;
    virtual void getUserDetails(const std::string& userId) = 0;
};

/// The bridges of the platform in hand; those it lacks are null. The host owns them, and they outlive the
/// game.
struct Bridges {
    ZBTVEXOAppIOS* appIOS = nullptr;
    ZBTVEXOHelper* helper = nullptr;
    ZBTVEXOAudioAndroid* audioAndroid = nullptr;
    ZBTVEXOAmazonGameCircle* gameCircle = nullptr;
    ZBTVEXOAmazonAnalytics* analytics = nullptr;
    ZBTVEXOChartboostAndroid* chartboost = nullptr;
    ZBTVEXOFacebookIOS* facebook = nullptr;
};

}  // namespace zbt
