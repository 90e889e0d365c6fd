/*
 * Turns the bridge's replies into calls of the callbacks that wait for them, and tracks the login.
 * init() subscribes onReply to the bridge's events, login() and publish() store their callbacks
 * and send the request, and the reply later finds the callback in its slot.
 */
#include "game/services/facebook.hpp"

#include <utility>

namespace game {
namespace {

using Event = zbt::ZBTVEXOFacebookIOS::Event;

template <class Slot, class... Arguments>
void callOnce(Slot& slot, Arguments... arguments) {
    // The slot is emptied before the call, so a callback may start a new request that fills the
    // same slot.
    if (const auto callback = std::exchange(slot, nullptr)) callback(arguments...);
}

/// Every event of the bridge, in order.
template <class Visit>
void forEachEvent(Visit visit) {
    // Relies on the events being numbered from 0 without gaps, and on this one being the last.
    for (int i = 0; i <= static_cast<int>(Event::RETRIEVED_GRAPH_REQUEST_DATA); ++i)
        visit(static_cast<Event>(i));
}

}  // namespace

bool Facebook::init(std::function<void(bool)> callback) {
    onInit_ = std::move(callback);
    if (!bridge_) return false;
    // login() runs init() again, so the old subscriptions go first; otherwise one reply would be
    // handled twice. The new ones are in place before the bridge starts, ready for an early reply.
    listeners_.clear();
    forEachEvent([this](Event event) {
        listeners_.push_back(bridge_->setListener(event, std::bind_front(&Facebook::onReply, this, event)));
    });
    const bool isReady = bridge_->init(app_.settings.socialAppId, app_.settings.socialAppSecret,
                                       std::string(APP_SCHEME_SUFFIX));
    if (!isReady) onInit_ = nullptr;
    return isReady;
}

void Facebook::login(engine::Callback callback) {
    if (loggedIn_) return engine_.log(">>>> FB logged in already!");
    onLogin_ = std::move(callback);
    if (!bridge_) return;
    init();
    bridge_->login();
}

void Facebook::publish(Post post) {
    // Being logged in also proves that there is a bridge, since only its replies set the flag.
    if (!loggedIn_) return;
    onPublished_ = std::move(post.successCallback);
    onPublishFailed_ = std::move(post.failureCallback);
    bridge_->publish(post.title.value_or(app_.name), post.message,
                     post.url.value_or(app_.getAppStoreUrl().value_or("")),
                     post.imageUrl.value_or(app_.settings.iconUrl), post.userId);
}

void Facebook::onReply(Event event, const zbt::ZBTVEXOFacebookIOS::Reply& reply) {
    switch (event) {
        case Event::DID_LOGIN: onLogin(); break;
        case Event::DID_LOGOUT:
            callOnce(onInit_, false);
            loggedIn_ = false;
            break;
        case Event::RETRIEVED_USER_DETAILS: currentUser_ = reply.data; break;
        case Event::PUBLISH_DIALOG_CLOSED: callOnce(reply.success ? onPublished_ : onPublishFailed_); break;
        default: break;  // answers to requests that the game never makes
    }
}

void Facebook::onLogin() {
    // Set before the callbacks run: the reward screen's login callback calls publish(), which does
    // nothing while this is false.
    loggedIn_ = true;
    if (onLogin_) {
        // A waiting login takes precedence, and the init callback is dropped uncalled. With
        // neither waiting, the user's details are requested, and their reply fills currentUser_.
        onInit_ = nullptr;
        callOnce(onLogin_);
    } else if (onInit_) {
        callOnce(onInit_, true);
    } else {
        bridge_->getUserDetails("me");
    }
}

bool Facebook::openPage(const std::string& pageId, const std::string& webUrl) const {
    // The web page is tried only if the link into the Facebook app is not reported as opened.
    return app_.openUrl("fb://profile/" + pageId) || app_.openUrl(webUrl);
}

}  // namespace game
