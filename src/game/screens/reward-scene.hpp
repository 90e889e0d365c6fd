#pragma once

#include "game/data/scenes.hpp"
#include "game/screens/scroll-page.hpp"
#include "qv/gui/button2.hpp"

namespace game {

struct Game;

/// Thanks the player, and offers the ways to support the game that are still open.
class RewardScene final : public qv::SceneHandler {
public:
    explicit RewardScene(Game& game) : game_(game) {}

    void onCreate(const qv::OpenParams& params) override;
    void onDestroy() override;

private:
    void refresh(const RewardParams& params = {});
    std::shared_ptr<qv::Button2> createRewardButton(const Reward& reward);
    void onRewardClick(qv::Button2& button, const Reward& reward);
    /// True if the entry's action is known to have worked.
    bool runAction(RewardId id);
    void onCloseClick();

    Game& game_;
    std::optional<ScrollPage> list_;
};

}  // namespace game
