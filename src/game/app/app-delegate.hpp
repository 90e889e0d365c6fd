#pragma once

#include "game/services/app-links.hpp"

namespace game {

struct Game;

/// The game's side of the host application: lifecycle events and the back button.
class AppDelegate : public AppLinks {
public:
    using AppLinks::AppLinks;
    /// Its listeners act on this very object.
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    /// Registers the platform's listeners, which act on `game` for the rest of the run.
    void init(Game& game);
    void enableLoopFlags();

    static constexpr bool isAndroidSlowDevice() { return false; }
    static constexpr bool isForce16bit() { return false; }

    void appWillEnterForeground();
    /// Saves a running game before it returns. The desktop host calls it when its window is minimised or
    /// closes.
    void appDidEnterBackground();
    /// False leaves the press to the host.
    bool androidBackButtonPressed();

private:
    Game* game_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
    /// The host's bridges outlive the game: its listeners go with it.
    std::vector<zbt::BridgeSubscription> bridgeListeners_;
};

}  // namespace game
