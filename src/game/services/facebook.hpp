#pragma once

#include "game/services/app-links.hpp"

namespace game {

/// The social network. Only iOS has a bridge; the fan pages open everywhere.
class Facebook {
public:
    static constexpr std::string_view APP_SCHEME_SUFFIX = "palmora";

    /// What is left out becomes the app's name, store page and icon.
    struct Post {
        std::optional<std::string> title;
        std::string message;
        std::optional<std::string> url;
        std::optional<std::string> imageUrl;
        std::string userId;
        engine::Callback successCallback;
        engine::Callback failureCallback;
    };

    Facebook(const engine::Engine& engine, zbt::ZBTVEXOFacebookIOS* bridge, const AppLinks& app)
        : engine_(engine), bridge_(bridge), app_(app) {}
    /// Its listeners act on this very object.
    Facebook(const Facebook&) = delete;
    Facebook& operator=(const Facebook&) = delete;

    // A callback waits for its reply, replacing one that already does, and is called once. A reply may
    // come after the screen that asked has closed.
    bool init(std::function<void(bool loggedIn)> callback = {});
    void login(engine::Callback callback);
    /// Does nothing unless the player is logged in.
    void publish(Post post);

    bool isLoggedIn() const { return loggedIn_; }
    const std::map<std::string, std::string>& currentUser() const { return currentUser_; }

    bool openFanPage() const { return openPage(app_.settings.fanPageId, app_.settings.fanPageUrl); }
    bool openZorbeltFanPage() const { return openPage(app_.settings.zorbeltFanPageId, app_.settings.fbUrl); }

private:
    void onReply(zbt::ZBTVEXOFacebookIOS::Event event, const zbt::ZBTVEXOFacebookIOS::Reply& reply);
    void onLogin();
    bool openPage(const std::string& pageId, const std::string& webUrl) const;

    const engine::Engine& engine_;
    zbt::ZBTVEXOFacebookIOS* bridge_;
    const AppLinks& app_;
    bool loggedIn_ = false;
    std::map<std::string, std::string> currentUser_;
    std::function<void(bool)> onInit_;
    engine::Callback onLogin_;
    engine::Callback onPublished_;
    engine::Callback onPublishFailed_;
    /// Set by `init`. The host's bridge outlives the game: the listeners go with it.
    std::vector<zbt::BridgeSubscription> listeners_;
};

}  // namespace game
