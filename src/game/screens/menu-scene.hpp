#pragma once

#include "game/screens/menu-scenery.hpp"

namespace game {

struct Game;

/// The title screen, from which every game begins and to which every game returns.
class MenuScene final : public qv::SceneHandler {
public:
    explicit MenuScene(Game& game);

    void onCreate(const qv::OpenParams& params) override;
    /// Does one of three things: the reward screen, the sign-in question or the interstitial.
    void onStart() override;
    void onDestroy() override;

    void onRewardClosed();
    /// The buttons do nothing while the menu is locked, as it is when it opens.
    void lockMenu(bool lock) { menuLocked_ = lock; }
    bool isLocked() const { return menuLocked_; }

private:
    using Click = void (MenuScene::*)();

    std::shared_ptr<qv::AtlasSprite> createSprite(std::string_view frame, qv::Layer* layer = nullptr,
                                                  Vec2 pos = {}) const;
    void addButton(qv::Layer& layer, std::string_view frame, Vec2 pos, Click click);
    void after(double seconds, engine::Callback callback);
    bool isSignInDue() const;
    void askToSignIn();

    void onPlayClick();
    void onOptionsClick();
    void onCreditsClick();
    void onMoreGamesClick();
    void onLeaderboardClick();

    Game& game_;
    MenuScenery scenery_;
    bool menuLocked_ = true;
};

}  // namespace game
