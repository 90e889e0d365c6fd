#pragma once

#include <variant>

#include "engine/engine.hpp"
#include "host/android-audio.hpp"
#include "host/options.hpp"
#include "zbt/bridges.hpp"

// What this host has in place of the devices' native classes. They reach no network: each reports the calls
// it gets and gives the replies that the real service would.

namespace host {

/// A call to an outside service, without its keys and secrets.
struct BridgeCall {
    using Argument = std::variant<bool, int, std::string>;

    std::string name;
    std::vector<Argument> arguments;

    /// Such as "submitScore plm_arcade 1230".
    std::string text() const;
};

/// The far side of the bridges: where calls go and replies come from.
class Outside {
public:
    explicit Outside(engine::Engine& engine);

    std::function<void(const BridgeCall&)> onCall;

    void call(const BridgeCall& call) const;
    /// Delivers a reply at the end of the next step, paused or not, and so never inside the call it answers.
    void reply(engine::Callback deliver) { replies_.push_back(std::move(deliver)); }

private:
    engine::Engine& engine_;
    std::vector<engine::Callback> replies_;
    engine::Subscription onEnterFrame_;
};

/// A bridge with a line to the outside.
template <class Interface>
class StandIn : public Interface {
public:
    explicit StandIn(Outside& outside) : outside_(outside) {}

protected:
    Outside& outside_;
};

/// Where a bridge keeps the listener of one event: the one set last, for as long as its owner holds it.
template <class Function>
class Listener {
public:
    zbt::BridgeSubscription set(Function listener) {
        auto held = std::make_shared<const Function>(std::move(listener));
        held_ = held;
        return held;
    }

    /// Null while there is none. Call this copy: while it runs, it may replace itself or its owner may go.
    std::shared_ptr<const Function> get() const {
        auto listener = held_.lock();
        return listener && *listener ? listener : nullptr;
    }

private:
    std::weak_ptr<const Function> held_;
};

/// Small settings that last as long as the run.
class Properties {
public:
    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, const std::string& value) { values_[key] = value; }

private:
    std::map<std::string, std::string> values_;
};

class AppIOS final : public StandIn<zbt::ZBTVEXOAppIOS> {
public:
    using StandIn::StandIn;

    bool opensLinks = true;

    void raise(Event event) const;

    zbt::BridgeSubscription setListener(Event event, std::function<void()> listener) override;
    bool openUrl(const std::string& url) override;
    std::optional<std::string> getUserDefaultsProp(const std::string& key, const std::string& type) override;
    void setUserDefaultsProp(const std::string& key, const std::string& value) override;

private:
    std::map<Event, Listener<std::function<void()>>> listeners_;
    Properties defaults_;
};

class AndroidHelper final : public StandIn<zbt::ZBTVEXOHelper> {
public:
    using StandIn::StandIn;

    /// Whether the game dealt with the press.
    bool pressBack() const;

    zbt::BridgeSubscription setListener(Event event, std::function<bool()> listener) override;
    void openURL(const std::string& url) override;
    /// This host always draws from the engine's loop.
    void setAutoRender(bool /*enabled*/) override {}
    std::optional<std::string> getSharedProp(const std::string& key) override { return shared_.get(key); }
    void setSharedProp(const std::string& key, const std::string& value) override { shared_.set(key, value); }

private:
    Listener<std::function<bool()>> onBack_;
    Properties shared_;
};

class GameCircle final : public StandIn<zbt::ZBTVEXOAmazonGameCircle> {
public:
    using StandIn::StandIn;

    /// Reports, at the next step, that the cloud holds another record for a key.
    void raiseConflict(const std::string& key, const std::string& localValue, const std::string& cloudValue);

    zbt::BridgeSubscription setListener(Event event, ConflictListener listener) override;
    void showLogin() override;
    void submitScore(const std::string& leaderboardId, int score) override;
    void showLeaderboards() override;
    bool resolveWhispersyncConflict(MapHandle map, const std::string& key, bool useLocalValue) override;

private:
    Listener<ConflictListener> onConflict_;
};

class Analytics final : public StandIn<zbt::ZBTVEXOAmazonAnalytics> {
public:
    using StandIn::StandIn;

    void init(const std::string& appKey, const std::string& privateKey) override;
    void recordEvent(const std::string& name, int count, const Attributes& attributes) override;
};

class Chartboost final : public StandIn<zbt::ZBTVEXOChartboostAndroid> {
public:
    using StandIn::StandIn;

    /// The id and signature that `init` was given, which differ from store to store.
    const std::pair<std::string, std::string>& account() const { return account_; }

    void init(const std::string& appId, const std::string& appSignature) override;
    void loadInterstitial(const std::string& location) override;
    void showInterstitial(const std::string& location) override;
    void showMoreApps() override;

private:
    std::pair<std::string, std::string> account_;
};

class Facebook final : public StandIn<zbt::ZBTVEXOFacebookIOS> {
public:
    using StandIn::StandIn;

    bool publishes = true;  ///< Otherwise the player cancels the share dialog.

    /// Sends an event at the next step.
    void raise(Event event, const Reply& reply);

    zbt::BridgeSubscription setListener(Event event, std::function<void(const Reply&)> listener) override;
    bool init(const std::string& appId, const std::string& secret, const std::string& schemeSuffix) override;
    void login() override;
    void publish(const std::string& title, const std::string& message, const std::string& url,
                 const std::string& imageUrl, const std::string& userId) override;
    void getUserDetails(const std::string& userId) override;

private:
    std::map<Event, Listener<std::function<void(const Reply&)>>> listeners_;
};

struct StandIns {
    explicit StandIns(engine::Engine& engine) : outside(engine), audioAndroid(engine) {}

    /// Those that a platform has; the desktop has none.
    zbt::Bridges bridgesOf(Platform platform);

    Outside outside;
    AndroidAudio audioAndroid;
    AppIOS appIOS{outside};
    AndroidHelper helper{outside};
    GameCircle gameCircle{outside};
    Analytics analytics{outside};
    Chartboost chartboost{outside};
    Facebook facebook{outside};
};

}  // namespace host
