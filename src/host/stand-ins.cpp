/*
 * Stands in for native services by recording the calls made to them and sending back made-up
 * replies. Calls pass through Outside::call, which logs them and hands them to onCall if it is
 * set. Replies wait in Outside's queue for the engine's enter-frame event, whereas AppIOS::raise
 * and AndroidHelper::pressBack run their listener at once. Bridges hold listeners weakly, so one
 * falls silent when its subscription is dropped. StandIns::bridgesOf decides which of these
 * objects a platform gets.
 */
#include "host/stand-ins.hpp"

#include <sstream>

namespace host {
namespace {

constexpr GameCircle::MapHandle GAME_DATA_MAP = 1;

template <class Listeners, class... Arguments>
void notify(const Listeners& listeners, typename Listeners::key_type event, const Arguments&... arguments) {
    const auto found = listeners.find(event);
    if (found == listeners.end()) return;
    if (const auto listener = found->second.get()) (*listener)(arguments...);
}

}  // namespace

std::string BridgeCall::text() const {
    std::ostringstream text;
    // With boolalpha a key k and true read "resolveWhispersyncConflict k true", not "k 1".
    text << std::boolalpha << name;
    for (const Argument& argument : arguments) {
        std::visit([&](const auto& value) { text << ' ' << value; }, argument);
    }
    return text.str();
}

Outside::Outside(engine::Engine& engine)
    : engine_(engine), onEnterFrame_(engine.subscribe(engine::EVENT_ENTER_FRAME, [this](auto&) {
          // The queue is emptied before the first reply runs. A reply may make a call that queues
          // another, which then waits for the next event instead of growing the vector under this
          // loop.
          for (const engine::Callback& deliver : std::exchange(replies_, {})) deliver();
      })) {}

void Outside::call(const BridgeCall& call) const {
    engine_.log("[bridge] " + call.text());
    if (onCall) onCall(call);
}

std::optional<std::string> Properties::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void AppIOS::raise(Event event) const {
    notify(listeners_, event);
}

zbt::BridgeSubscription AppIOS::setListener(Event event, std::function<void()> listener) {
    // The map makes the slot at first use. The caller must keep the returned subscription, which
    // is the listener's only owner.
    return listeners_[event].set(std::move(listener));
}

bool AppIOS::openUrl(const std::string& url) {
    outside_.call({"openUrl", {url}});
    return opensLinks;
}

std::optional<std::string> AppIOS::getUserDefaultsProp(const std::string& key, const std::string& /*type*/) {
    return defaults_.get(key);
}

void AppIOS::setUserDefaultsProp(const std::string& key, const std::string& value) {
    defaults_.set(key, value);
}

bool AndroidHelper::pressBack() const {
    const auto onBack = onBack_.get();
    return onBack && (*onBack)();
}

zbt::BridgeSubscription AndroidHelper::setListener(Event /*event*/, std::function<bool()> listener) {
    // One slot serves whatever event is named, so a new listener takes over from the last.
    return onBack_.set(std::move(listener));
}

void AndroidHelper::openURL(const std::string& url) {
    outside_.call({"openURL", {url}});
}

void GameCircle::raiseConflict(const std::string& key, const std::string& localValue,
                               const std::string& cloudValue) {
    // The strings are copied, since the caller's may be gone by the time this runs. The listener
    // is looked up only on delivery, so one set after raiseConflict returns can still get the
    // conflict.
    outside_.reply([=, this] {
        if (const auto listener = onConflict_.get()) (*listener)(GAME_DATA_MAP, key, localValue, cloudValue);
    });
}

zbt::BridgeSubscription GameCircle::setListener(Event /*event*/, ConflictListener listener) {
    return onConflict_.set(std::move(listener));
}

void GameCircle::showLogin() {
    outside_.call({"showLogin"});
}

void GameCircle::submitScore(const std::string& leaderboardId, int score) {
    outside_.call({"submitScore", {leaderboardId, score}});
}

void GameCircle::showLeaderboards() {
    outside_.call({"showLeaderboards"});
}

bool GameCircle::resolveWhispersyncConflict(MapHandle map, const std::string& key, bool useLocalValue) {
    outside_.call({"resolveWhispersyncConflict", {key, useLocalValue}});
    // Only the handle that raiseConflict gives out is accepted. A call with another is still
    // reported, but returns false.
    return map == GAME_DATA_MAP;
}

void Analytics::init(const std::string& /*appKey*/, const std::string& /*privateKey*/) {
    outside_.call({"init"});
}

void Analytics::recordEvent(const std::string& name, int count, const Attributes& attributes) {
    BridgeCall call{"recordEvent", {name, count}};
    // Attributes follow the count as name and value in turn: "win", counted once, with level 3
    // reads "recordEvent win 1 level 3".
    for (const auto& [attribute, value] : attributes) {
        call.arguments.emplace_back(attribute);
        call.arguments.emplace_back(value);
    }
    outside_.call(call);
}

void Chartboost::init(const std::string& appId, const std::string& appSignature) {
    account_ = {appId, appSignature};
    outside_.call({"init"});
}

void Chartboost::loadInterstitial(const std::string& location) {
    outside_.call({"loadInterstitial", {location}});
}

void Chartboost::showInterstitial(const std::string& location) {
    outside_.call({"showInterstitial", {location}});
}

void Chartboost::showMoreApps() {
    outside_.call({"showMoreApps"});
}

void Facebook::raise(Event event, const Reply& reply) {
    outside_.reply([=, this] { notify(listeners_, event, reply); });
}

zbt::BridgeSubscription Facebook::setListener(Event event, std::function<void(const Reply&)> listener) {
    return listeners_[event].set(std::move(listener));
}

bool Facebook::init(const std::string& /*appId*/, const std::string& /*secret*/,
                    const std::string& /*schemeSuffix*/) {
    outside_.call({"init"});
    return true;
}

void Facebook::login() {
    outside_.call({"login"});
    raise(Event::DID_LOGIN, {.success = true});
}

void Facebook::publish(const std::string& title, const std::string& message, const std::string& url,
                       const std::string& imageUrl, const std::string& userId) {
    outside_.call({"publish", {title, message, url, imageUrl, userId}});
    // The value of publishes is taken now, so changing it before the reply goes out does not alter
    // this answer.
    raise(Event::PUBLISH_DIALOG_CLOSED, {.success = publishes});
}

void Facebook::getUserDetails(const std::string& userId) {
    outside_.call({"getUserDetails", {userId}});
    raise(Event::RETRIEVED_USER_DETAILS, {.success = true, .data = {{"id", userId}, {"name", "Player"}}});
}

// A platform that is neither the desktop nor iOS gets the Android helper and audio. The pointers
// lead into this object, so it must outlive the bridges.
zbt::Bridges StandIns::bridgesOf(Platform platform) {
    if (platform == Platform::DESKTOP) return {};
    zbt::Bridges bridges{.gameCircle = &gameCircle, .analytics = &analytics, .chartboost = &chartboost};
    if (platform == Platform::IOS) {
        bridges.appIOS = &appIOS;
        bridges.facebook = &facebook;
    } else {
        bridges.helper = &helper;
        bridges.audioAndroid = &audioAndroid;
    }
    return bridges;
}

}  // namespace host
