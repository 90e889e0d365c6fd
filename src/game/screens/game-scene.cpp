#include "game/screens/game-scene.hpp"

#include "game/rules/game.hpp"

namespace game {

void GameScene::onCreate(const qv::OpenParams& params) {
    params_ = params.get<GameSceneParams>();
    scene->enableSensitiveTouch(true);
    const auto layer = qv::Layer::create(game_.stage.kit, {.scene = scene});
    const auto controlLayer = qv::Layer::create(game_.stage.kit, {.scene = scene});
    game_.gameHandler.init(*layer, controlLayer);
}

void GameScene::onStart() {
    if (params_.newGame) {
        game_.gameHandler.newGame(params_.mode);
    } else {
        game_.gameHandler.continueGame(params_.mode);
    }
}

void GameScene::onDestroy() {
    game_.gameHandler.destroy();
}

/// A pause opens its dialog one step later. A chain resolved in between would start its refill under the
/// pause's temporary root, and lose it when the game resumes.
bool GameScene::takesTouches() const {
    return !game_.gameHandler.isEnginePaused();
}

void GameScene::onTouchDown(const engine::TouchEvent& event) {
    if (takesTouches()) game_.swipeEngine.processTouchesDown(event);
}

void GameScene::onTouchMove(const engine::TouchEvent& event) {
    if (takesTouches()) game_.swipeEngine.processTouchesMove(event);
}

void GameScene::onTouchUp(const engine::TouchEvent& event) {
    if (takesTouches()) game_.swipeEngine.processTouchesUp(event);
}

/// Also while paused: opening the pause dialog cancels the fingers that are down, and their lifts go to it.
void GameScene::onTouchCancel(const engine::TouchEvent& event) {
    game_.swipeEngine.processTouchesCancel(event);
}

}  // namespace game
