/*
 * Ties each scene path to a function that makes the handler for it, a new one on each call. A new
 * screen needs its own line in registerScreens.
 */
#include "game/screens/screens.hpp"

#include "game/screens/dialog.hpp"
#include "game/screens/game-scene.hpp"
#include "game/screens/help-dialog.hpp"
#include "game/screens/menu-scene.hpp"
#include "game/screens/reward-scene.hpp"
#include "game/screens/splash-scene.hpp"

namespace game {
namespace {

template <class Handler>
qv::SceneFactory::MakeHandler maker(Game& game) {
    // The game is captured by reference, so it must outlive the factory that holds this function.
    return [&game] { return std::make_shared<Handler>(game); };
}

}  // namespace

void registerScreens(qv::SceneFactory& factory, Game& game) {
    factory.registerModule(SPLASH_SCENE, maker<SplashScene>(game));
    factory.registerModule(MENU_SCENE, maker<MenuScene>(game));
    factory.registerModule(GAME_SCENE, maker<GameScene>(game));
    factory.registerModule(DIALOG_SCENE, maker<DialogScene>(game));
    factory.registerModule(HELP_SCENE, maker<HelpScene>(game));
    factory.registerModule(REWARD_SCENE, maker<RewardScene>(game));
}

}  // namespace game
