/*
 * Builds the support-us dialog and keeps its list of buttons current. onCreate puts up the board,
 * its texts and the scrolling list, then refresh() fills the list with one button for each reward.
 * A click disables its button, runs the reward's action, logs it and starts a timer that ends in
 * another refresh(). A page that is known to have opened sets a flag in the player's records, and
 * RewardHelper leaves flagged entries out, so that refresh drops the button.
 */
#include "game/screens/reward-scene.hpp"

#include "game/rules/game.hpp"
#include "game/screens/menu-scene.hpp"
#include "game/screens/overlay.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

struct RewardLayout {
    float introSize;
    Vec2 introPos;
    Vec2 thanksPos;
    ScrollPage::Layout list;
};

// Y grows downwards. The list's window must fit between the two texts: here it runs from 54 - 205
// = -151 to 54 + 205 = 259, with the intro placed at -246 and the thanks at 298.
constexpr RewardLayout TABLET{32, {0, -246}, {0, 298}, {.center = {0, 54}, .size = {588, 410}, .gap = 20}};
constexpr RewardLayout PHONE{16, {0, -117}, {0, 143}, {.center = {0, 27}, .size = {292, 200}, .gap = 10}};
constexpr RewardLayout WIDE{35, {0, -222}, {0, 280}, {.center = {0, 58}, .size = {588, 330}, .gap = 20}};
constexpr std::array REWARD_LAYOUTS{TABLET, PHONE, PHONE, WIDE, WIDE};

constexpr Color PRESSED_TINT{1, 0, 0, 1};
constexpr Color DISABLED_TINT{0.3f, 0.3f, 0.3f, 1};
constexpr double REFRESH_AFTER_SUCCESS = 2;
constexpr double REFRESH_AFTER_FAILURE = 1;

void share(Facebook& facebook) {
    // The login's reply may come after the screen has closed, so its callback leaves the screen alone.
    const auto post = [&facebook] { facebook.publish({}); };
    // The entry is offered only while logged out, but a login can complete between building the
    // list and the click; then the post goes out at once.
    if (facebook.isLoggedIn()) return post();
    facebook.login(post);
}

}  // namespace

void RewardScene::onCreate(const qv::OpenParams& params) {
    const Stage& stage = game_.stage;
    const RewardLayout& layout = forProfile(REWARD_LAYOUTS, stage.zbt);
    beginOverlay(stage, *scene);

    qv::Layer& boardLayer = createFrontLayer(stage, *scene);
    const DialogBoard board(stage, DialogBoard::LARGE);
    board.sprite->setLayer(&boardLayer);
    const auto addText = [&](std::string text, Vec2 pos, float textSize) {
        createDialogLabel(stage, {.text = std::move(text),
                                  .layer = &boardLayer,
                                  .pos = pos,
                                  .size = {layout.list.size.x * 0.9f, 0},
                                  .textSize = textSize,
                                  .align = {qv::HAlign::CENTER, qv::VAlign::TOP},
                                  .color = DIALOG_TITLE_COLOR});
    };
    addText(
        "Enjoying " + game_.services.appDelegate.name +
            " by Zorbelt?\n\nIf you are, then we'd be really pleased if you could support us by clicking on "
            "these buttons.",
        layout.introPos, layout.introSize);
    addText("Thank You!", layout.thanksPos, layout.introSize * 1.4f);

    // The list adds its own front layer, so it comes after the board's layer. It must also exist
    // before refresh(), which uses list_ unchecked.
    list_.emplace(stage, *scene, layout.list);
    refresh(params.get<RewardParams>());
    addCloseButton(stage, *scene, board, [this] { onCloseClick(); });
}

void RewardScene::onDestroy() {
    game_.gameScenes.reward.clear();
}

void RewardScene::refresh(const RewardParams& params) {
    qv::Group::Children buttons;
    // A list given by the opener is used for the first fill only. The timer's refresh passes no
    // params, so from then on the entries come from RewardHelper and reflect the flags set
    // meanwhile.
    for (const Reward& reward : params.rewards.value_or(game_.services.rewardHelper.getAvailableRewards())) {
        buttons.push_back(createRewardButton(reward));
    }
    list_->setContent(buttons);
    list_->fadeScrollBars();
}

std::shared_ptr<qv::Button2> RewardScene::createRewardButton(const Reward& reward) {
    const auto image = [&](Color tint) {
        return createDialogSprite(game_.stage, reward.imgFile, {1, 1}, tint);
    };
    auto button = qv::Button2::create(game_.stage.kit, {.image = image(engine::WHITE),
                                                        .imagePressed = image(PRESSED_TINT),
                                                        .imageDisabled = image(DISABLED_TINT),
                                                        .enabled = reward.enable});
    // The button owns this callback, so it is captured by reference: a shared pointer would keep
    // it alive in a cycle. The reward is copied because the list it came from is gone once
    // refresh() returns.
    button->setOnClick([this, &clicked = *button, reward] { onRewardClick(clicked, reward); });
    return button;
}

void RewardScene::onRewardClick(qv::Button2& button, const Reward& reward) {
    button.disable(true);
    const bool succeeded = runAction(reward.id);
    game_.services.analytics.logEvent("CLICK_REWARD", 1, {{"Type", std::string(reward.type)}});
    // Calling refresh() directly would replace the column while the clicked button's handler is
    // still running. Until the timer ends, the disabled button takes no second click.
    zbt::ZBTTimer::startTimer(scene->scope(), succeeded ? REFRESH_AFTER_SUCCESS : REFRESH_AFTER_FAILURE,
                              [this] { refresh(); });
}

bool RewardScene::runAction(RewardId id) {
    // Sets the flag only if the page is known to have opened. Otherwise the entry stays on offer
    // and the next refresh brings its button back enabled.
    const auto record = [this](bool opened, PlayerState::Flag PlayerState::*done) {
        if (opened) game_.records.update([done](PlayerState& state) { state.*done = true; });
        return opened;
    };
    const AppLinks& app = game_.services.appDelegate;
    Facebook& facebook = game_.services.facebook;
    switch (id) {
        case REWARD_ID_RATE_APP: return record(app.openRateAppPage(), &PlayerState::didRateApp);
        case REWARD_ID_FOLLOW_TWITTER:
            return record(app.openUrl(app.settings.twitterUrl), &PlayerState::didFollowTwitter);
        case REWARD_ID_LIKE_ZORBELT:
            return record(facebook.openZorbeltFanPage(), &PlayerState::didLikeZorbelt);
        case REWARD_ID_LIKE_APP: return record(facebook.openFanPage(), &PlayerState::didLikeApp);
        // The reply comes later, if at all, so no flag is set here. The entry leaves the list once
        // the player is logged in.
        case REWARD_ID_CONNECT_FB: share(facebook); break;
    }
    return true;
}

void RewardScene::onCloseClick() {
    // The menu is looked up before closing, as it decides the animation. After closeScene only
    // this local pointer is used, no member of the handler.
    const qv::Scene* menu = game_.gameScenes.menu.get();
    game_.stage.kit.sceneManager.closeScene({.animation = menu ? "" : "popOut"});
    if (menu) dynamic_cast<MenuScene&>(*menu->sceneHandler).onRewardClosed();
}

}  // namespace game
