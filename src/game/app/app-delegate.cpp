/*
 * Connects the host's lifecycle events and Android's back button to the game. On iOS the events
 * come over the app bridge, on Android from the engine, and both lead to the same foreground and
 * background handlers; elsewhere init registers nothing. init must run first, since the handlers
 * work through the game pointer that it stores.
 */
#include "game/app/app-delegate.hpp"

#include "game/rules/game.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/help-dialog.hpp"

namespace game {

void AppDelegate::init(Game& game) {
    game_ = &game;
    engine::Engine& engine = game.stage.engine;
    if (zbt_.isiOS()) {
        using enum zbt::ZBTVEXOAppIOS::Event;
        const auto listen = [&](zbt::ZBTVEXOAppIOS::Event event, std::function<void()> listener) {
            bridgeListeners_.push_back(bridges_.appIOS->setListener(event, std::move(listener)));
        };
        const auto justLog = [&](zbt::ZBTVEXOAppIOS::Event event, const char* handler) {
            // This lambda outlives init, so it copies the pointer to the handler's literal name
            // and refers to the engine itself, not to a local.
            listen(event, [&engine, handler] { engine.log(handler); });
        };
        justLog(APP_DID_BECOME_ACTIVATE, "appDidBecomeActive");
        justLog(APP_WILL_RESIGN_ACTIVE, "appWillResignActive");
        justLog(APP_WILL_TERMINATE, "appWillTerminate");
        justLog(APP_OPENED_FROM_URL, "appOpenedFromUrl");
        listen(APP_WILL_ENTER_FOREGROUND, [this] { appWillEnterForeground(); });
        listen(APP_DID_ENTER_BACKGROUND, [this] { appDidEnterBackground(); });
    } else if (zbt_.isAndroid()) {
        subscriptions_ = {
            engine.subscribe(engine::EVENT_ACTIVITY_START, [this](auto&) { appWillEnterForeground(); }),
            engine.subscribe(engine::EVENT_ACTIVITY_STOP, [this](auto&) { appDidEnterBackground(); })};
        bridgeListeners_ = {bridges_.helper->setListener(zbt::ZBTVEXOHelper::Event::BACK_BUTTON_PRESSED,
                                                         [this] { return androidBackButtonPressed(); })};
    }
}

void AppDelegate::enableLoopFlags() {
    if (!zbt_.isAndroid()) return;
    game_->stage.engine.loop.honorsFlags = true;
    bridges_.helper->setAutoRender(false);
}

void AppDelegate::appWillEnterForeground() {
    game_->stage.engine.log("appWillEnterForeground");
    if (zbt_.isAndroid()) game_->audio.resumeAllMusicsForAndroid();
    game_->services.sgs.onAppWillEnterForeground();
}

void AppDelegate::appDidEnterBackground() {
    game_->stage.engine.log("appDidEnterBackground");
    // Paired with the resume in appWillEnterForeground; both must keep the same platform test.
    if (zbt_.isAndroid()) game_->audio.pauseAllMusicsForAndroid();
    // The test is whether the game scene is set, not whether it is current, so a game with a
    // dialog in front can be saved too.
    if (game_->gameScenes.game.isSet()) game_->gameHandler.saveGame();
    // A phone may kill the app in the background, and the dialog would never close.
    if (const qv::Scene* dialog = game_->gameScenes.dialog.get())
        dynamic_cast<const DialogScene&>(*dialog->sceneHandler).saveSettings();
}

// The press is passed on to the host only from the menu. With no current scene it is swallowed, as
// it is on scenes that have no branch here.
bool AppDelegate::androidBackButtonPressed() {
    const qv::Scene* current = game_->stage.kit.sceneManager.getCurrentScene();
    if (!current) return true;
    const GameScenes& scenes = game_->gameScenes;
    GameHandler& handler = game_->gameHandler;

    if (current == scenes.dialog.get()) {
        auto& dialog = dynamic_cast<DialogScene&>(*current->sceneHandler);
        // A dialog without a close button ignores the press, yet the press still counts as
        // handled. The id tells the dialog whether it is closing over a paused engine.
        if (dialog.hasCloseButton())
            dialog.onCloseClick(handler.isEnginePaused() ? DialogId::PAUSE_GAME : DialogId::MESSAGE);
    } else if (current == scenes.help.get()) {
        dynamic_cast<HelpScene&>(*current->sceneHandler).onCloseClick();
    } else if (current == scenes.game.get()) {
        // A pause that has begun opens its own dialog or page at the next step.
        if (game_->swipeEngine.isStateReady() && !handler.isEnginePaused()) handler.pauseGame();
    }
    return current != scenes.menu.get();
}

}  // namespace game
