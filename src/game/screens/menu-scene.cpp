/*
 * Runs the main menu: it builds the picture and its buttons, then decides what opens over them.
 * Every button click passes through one lock, which is closed at first and opened by a timer. On
 * start, a due reward goes first, then the sign-in question, and otherwise ads are shown; after a
 * reward, `onRewardClosed` shows the ads instead. Delayed steps run on timers in the scene's
 * scope, and the atlas loaded on creation is removed on destruction.
 */
#include "game/screens/menu-scene.hpp"

#include "game/rules/game.hpp"
#include "qv/gui/button2.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

// The key under which the atlas is loaded, its frames are looked up and it is removed again. All
// three have to agree.
constexpr char MENU_ATLAS[] = "menu";
// In seconds. It counts from the start of the menu, or from the opening of the reward screen if
// there is one.
constexpr double UNLOCK_DELAY = 1;
constexpr double OVERLAY_DELAY = 2;  ///< Of the reward screen and the sign-in question.

constexpr char SIGN_IN_QUESTION[] =
    "Would you like to sign in to Game Circle? This will enable leader boards and the backup of your game "
    "progress to the Amazon cloud. Saving your game progress to the cloud is great! For example, it allows "
    "you "
    "to play on your iPhone on the bus in the morning, and then continue your game in the evening on a "
    "Kindle.";

}  // namespace

// The scenery picks its layout for the screen right here, so the stage must already know its
// screen profile when the menu is constructed.
MenuScene::MenuScene(Game& game) : game_(game), scenery_(game.stage) {}

void MenuScene::onCreate(const qv::OpenParams& /*params*/) {
    qv::Kit& kit = game_.stage.kit;
    const MenuLayout& layout = forProfile(MENU_LAYOUTS, kit.zbt);
    // Has to come before the first `createSprite`, which takes its frames from this atlas.
    kit.texturePacker.loadFromPack(MENU_ATLAS, "images/menu/menu-asset-vexo", ".webp");
    qv::Layer& layer = *qv::Layer::create(kit, {.scene = scene, .touchEnabled = true});

    // From back to front.
    scenery_.createIsland(layer);
    createSprite("game-name.png", &layer, layout.MENU_TITLE_POS);
    scenery_.createSeaAndBirds(layer);
    // Each post is made before the signs that hang on it, so that the signs are drawn over the
    // wood.
    createSprite("menu-left.png", &layer, layout.MENU_GUIDE_COLUMN_POS);
    addButton(layer, "play-button.png", layout.MENU_BTN_PLAY_POS, &MenuScene::onPlayClick);
    addButton(layer, "options-button .png", layout.MENU_BTN_OPTIONS_POS, &MenuScene::onOptionsClick);
    addButton(layer, "credits-button.png", layout.MENU_BTN_ABOUT_US_POS, &MenuScene::onCreditsClick);
    createSprite("menu-right.png", &layer, layout.MENU_BTN_RIGHT_COLUMN_POS);
    addButton(layer, "more-game-button.png", layout.MENU_BTN_MORE_GAMES_POS, &MenuScene::onMoreGamesClick);
    createSprite("boat.png", &layer, layout.MENU_BOAT_POS);
    addButton(layer, "achievement-button.png", layout.MENU_BTN_LEADER_BOARD_POS,
              &MenuScene::onLeaderboardClick);
}

// Without a layer the sprite is not placed in the scene by itself; `addButton` uses that for the
// two faces, which it hands to the button.
std::shared_ptr<qv::AtlasSprite> MenuScene::createSprite(std::string_view frame, qv::Layer* layer,
                                                         Vec2 pos) const {
    auto sprite = game_.stage.kit.texturePacker.newSpriteFromSheet(frame, MENU_ATLAS, layer);
    sprite->setPos(pos);
    return sprite;
}

// Both faces come from the same frame, and the pressed one is only tinted. The lock is read at the
// moment of the click, not when the button is made, so `lockMenu` takes effect at once on buttons
// that already exist.
void MenuScene::addButton(qv::Layer& layer, std::string_view frame, Vec2 pos, Click click) {
    const auto pressed = createSprite(frame);
    pressed->setColor(BTN_PRESS_COLOR);
    const auto onClick = [this, click] {
        if (!menuLocked_) (this->*click)();
    };
    layer.addButton(qv::Button2::create(
        game_.stage.kit,
        {.image = createSprite(frame), .imagePressed = pressed, .pos = pos, .onClick = onClick}));
}

void MenuScene::onStart() {
    // With a reward due, neither the ads nor the sign-in question come up in this start. The
    // question stays due for a later one, as its flag is not touched.
    if (const auto rewards = game_.gameHandler.checkRewards()) {
        after(OVERLAY_DELAY, [this, rewards] { game_.gameHandler.showRewardScene(*rewards); });
        // The reward opens after 2 seconds and the menu unlocks after 2 + 1 = 3. A reward closed
        // within its first second therefore finds the menu still locked.
        after(OVERLAY_DELAY + UNLOCK_DELAY, [this] { lockMenu(false); });
        return;
    }
    after(UNLOCK_DELAY, [this] { lockMenu(false); });
    if (!isSignInDue()) return game_.services.adsManager.showMenuAds();
    // Marked when the question is scheduled, not when it is answered. The player is asked once at
    // most, even if the menu closes before the 2 seconds are over.
    game_.records.update([](PlayerState& state) { state.showedGameCircleDialog = true; });
    after(OVERLAY_DELAY, [this] { askToSignIn(); });
}

/// The timer ends with the menu, so that nothing of the menu's opens over a game.
void MenuScene::after(double seconds, engine::Callback callback) {
    zbt::ZBTTimer::startTimer(scene->scope(), seconds, std::move(callback));
}

// The counterpart of `onCreate`: the atlas is loaded anew each time the menu is created.
void MenuScene::onDestroy() {
    game_.gameScenes.menu.clear();
    game_.stage.kit.texturePacker.removeTPTexture(MENU_ATLAS);
}

// Only Android devices not made by Amazon are asked. Any state of the flag other than true counts
// as not asked yet.
bool MenuScene::isSignInDue() const {
    const zbt::ZBT& zbt = game_.stage.zbt;
    return zbt.isAndroid() && !zbt.isAmazonDevice() && game_.records.state.showedGameCircleDialog != true;
}

// The answers capture the services and not the menu, so they do not depend on this scene still
// being there. The services must outlive the dialog.
void MenuScene::askToSignIn() {
    Services& services = game_.services;
    const auto onGameCircleYesClick = [&services] {
        services.analytics.logEvent("CLICK_GAMECIRCLE_YES");
        services.gameCircle.showLogin();
    };
    const auto onGameCircleNoClick = [&services] { services.analytics.logEvent("CLICK_GAMECIRCLE_NO"); };
    game_.gameHandler.openDialog({.dialogId = DialogId::YES_NO,
                                  .title = "Amazon Game Circle",
                                  .msgTxt = SIGN_IN_QUESTION,
                                  .onYesClick = onGameCircleYesClick,
                                  .onNoClick = onGameCircleNoClick});
}

// Catches up on the ads that `onStart` left out for the reward, then leads straight on to the
// choice of a mode. While the menu is locked that second step is dropped, not postponed.
void MenuScene::onRewardClosed() {
    game_.services.adsManager.showMenuAds();
    if (!menuLocked_) onPlayClick();
}

// The dialog only reports which mode was chosen and how. The flag passed on makes the difference:
// true for a new game, false for one to be continued.
void MenuScene::onPlayClick() {
    GameHandler& handler = game_.gameHandler;
    const auto willStartNewGame = [&handler](GameMode mode) { handler.openGameScene(mode, true); };
    const auto willContinueGame = [&handler](GameMode mode) { handler.openGameScene(mode, false); };
    handler.openDialog({.dialogId = DialogId::GAME_MODES,
                        .title = "Select Your Adventure",
                        .onNewGameClick = willStartNewGame,
                        .onContinueGameClick = willContinueGame});
}

void MenuScene::onOptionsClick() {
    game_.gameHandler.openDialog({.dialogId = DialogId::OPTIONS, .title = "Options"});
}

// As with the other logged buttons, a click on a locked menu is not counted, because `addButton`
// drops it before it gets here.
void MenuScene::onCreditsClick() {
    game_.gameHandler.openDialog({.dialogId = DialogId::CREDITS});
    game_.services.analytics.logEvent("CLICK_CREDITS");
}

void MenuScene::onMoreGamesClick() {
    game_.services.adsManager.showMoreGamesAds();
    game_.services.analytics.logEvent("CLICK_MORE_GAMES");
}

void MenuScene::onLeaderboardClick() {
    game_.services.sgs.showLeaderboards();
    game_.services.analytics.logEvent("CLICK_LEADERBOARDS");
}

}  // namespace game
