#pragma once

#include "game/data/scenes.hpp"

namespace game {

struct Game;

/// Hosts a game: has the play screen built, starts the game, and passes touches to the swipe engine.
class GameScene final : public qv::SceneHandler {
public:
    explicit GameScene(Game& game) : game_(game) {}

    void onCreate(const qv::OpenParams& params) override;
    void onStart() override;
    void onDestroy() override;
    void onTouchDown(const engine::TouchEvent& event) override;
    void onTouchMove(const engine::TouchEvent& event) override;
    void onTouchUp(const engine::TouchEvent& event) override;
    void onTouchCancel(const engine::TouchEvent& event) override;

private:
    bool takesTouches() const;

    Game& game_;
    GameSceneParams params_;
};

}  // namespace game
