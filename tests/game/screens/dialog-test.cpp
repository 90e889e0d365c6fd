/*
 * Drives the dialogs as a player would, by button image or touch position, and checks which scene
 * is in front, what texts show and what is saved. Dialogs open over the menu or a running game,
 * and each step of a test starts from whatever the earlier ones left open. The volume sliders are
 * tried in both the options and the pause dialog, down to the moment when their values reach the
 * saved settings.
 */
#include "game/screens/screen-fixture.hpp"
#include "qv/display/graphics.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Dialogs : testing::Test {
    Dialogs() { run.arriveAs(Visit::regular()); }

    // Throws, and so fails the test, if no state has been saved.
    PlayerState savedState() { return run.app().gameData.loadState().value(); }
    Vec2 at(std::string_view image) { return run.findButton(image).value().pos; }

    Visit run{AMAZON_STORE};
};

TEST_F(Dialogs, TheResetQuestionHidesTheOptionsAndOnlyYesResets) {
    // The blank before the dot is part of the image's name. While the question is up its own two
    // texts are all that shows, so the options beneath are hidden and not merely covered.
    run.press({"options-button .png", "reset-tutorial.png"});
    EXPECT_THAT(run.texts(), ElementsAre("Reset Tutorial", "Are you sure you want to reset the tutorial?"));
    run.press({"no-button.png"});
    EXPECT_EQ(savedState().isShowGameplayTut, false);
    run.press({"reset-tutorial.png", "yes-button.png"});
    EXPECT_EQ(savedState().isShowGameplayTut, true);
    EXPECT_THAT(run.texts(), ElementsAre("Options", "Ambient Music", "Sound Effects"));
}

TEST_F(Dialogs, OneThatIsPoppingOutTakesNoTouchesAndBlocksNone) {
    run.press({"options-button .png"});
    // Noted while the options are in front, for the tap that follows the question's closing.
    const Vec2 close = at("close-button.png");
    run.press({"reset-tutorial.png"});
    const Vec2 yes = at("yes-button.png") - Vec2{60, 0};  // clear of the button that comes back

    // Finger 1 goes down on Yes before No is tapped and lifts after it. Neither that touch nor the
    // new tap may still count as a yes.
    run.down(yes, 1);
    run.tapButton("no-button.png");
    run.up(yes, 1);
    run.tap(yes);
    EXPECT_TRUE(run.shows("Reset Tutorial"));
    EXPECT_TRUE(run.shows("Options"));
    EXPECT_EQ(savedState().isShowGameplayTut, false);

    // There is no wait before this tap: the question on its way out must let it through to the
    // options.
    run.tap(close);
    run.wait(1);
    EXPECT_THAT(run.scenes(), ElementsAre(MENU_SCENE));
}

TEST_F(Dialogs, EachRowOfTheChooserStartsItsModeOrOffersItsSavedGame) {
    // Image names and modes need not match: the time attack image starts the monster fight.
    const std::pair<std::string_view, GameMode> rows[]{{"time-attack-button.png", GAME_MODE_MONSTER_FIGHT},
                                                       {"arcade-button.png", GAME_MODE_ARCADE},
                                                       {"collector-button.png", GAME_MODE_GEM_COLLECTOR},
                                                       {"score-panic-button.png", GAME_MODE_SCORE_PANIC}};
    for (const auto& [row, mode] : rows) {
        // No game of this mode is saved yet, so its row starts one without asking.
        run.arriveAs(Visit::regular());
        run.press({"play-button.png", row});
        EXPECT_THAT(run.scenes(), ElementsAre(GAME_SCENE));
        EXPECT_EQ(run.game().value().mode, mode);

        for (const auto& [answer, level] :
             {std::pair{"continue-button.png", 4}, {"new-game-button.png", 1}}) {
            // Even a save marked as over is offered. Continuing it gives its level 4, a new game
            // gives level 1.
            run.app().gameData.saveGame(mode, {}, {.gameOver = true, .level = 4, .mode = mode}, {});
            run.arriveAs(Visit::regular());
            // The offer is closed once and opened again, which shows that the chooser still works
            // after it.
            run.press({"play-button.png", row, "close-button.png", row});
            EXPECT_EQ(run.texts().at(0), getGameModeName(mode));
            run.press({answer});
            run.wait(2);
            EXPECT_EQ(run.game().value().level, level) << row;
        }
    }
}

TEST_F(Dialogs, AMessageShowsItsTextAndAnAbsentCallbackIsSkipped) {
    GameHandler& handler = run.app().game.gameHandler;
    handler.openDialog({.dialogId = DialogId::MESSAGE, .msgTxt = "Hello"});
    // Asked for while the message is open, this dialog is dropped and not queued: it shows neither
    // now nor after the message closes.
    handler.openDialog({.dialogId = DialogId::OPTIONS});
    run.step();
    EXPECT_THAT(run.texts(), ElementsAre("Hello"));
    run.press({"close-button.png"});
    for (const auto& [id, answer] : {std::pair{DialogId::YES_NO, "yes-button.png"},
                                     {DialogId::NEW_GAME_CONFIRM, "continue-button.png"}}) {
        // With no callback set, the answer must simply close the dialog.
        handler.openDialog({.dialogId = id});
        run.press({answer});
        EXPECT_THAT(run.scenes(), ElementsAre(MENU_SCENE));
    }
}

TEST_F(Dialogs, LeaveNothingBehind) {
    const drive::Live before = run.live();
    run.press({"options-button .png", "reset-tutorial.png", "no-button.png", "close-button.png"});
    run.press({"credits-button.png", "close-button.png"});
    run.press({"play-button.png", "information-button.png", "close-button.png", "close-button.png"});
    EXPECT_EQ(run.app().kit.sceneManager.getFrontLayerSize(), 0);
    EXPECT_EQ(run.live(), before);
}

TEST_F(Dialogs, ACreditsLinkOpensAtATapButNotAtADrag) {
    const BuildSettings& settings = run.app().settings;
    const std::string fanPage = "Like Palmora\n" + settings.fanPageText;
    run.press({"credits-button.png"});
    run.state();
    run.tapButton(fanPage);
    EXPECT_THAT(run.calls(), ElementsAre("openURL " + settings.fanPageUrl));

    const Vec2 before = at(fanPage);
    // The link scrolls along under the finger, so the touch both starts and ends on it and must
    // still open nothing.
    run.drag(before, before - Vec2{0, 200});
    EXPECT_NEAR(at(fanPage).y, before.y - 200, 1);
    EXPECT_THAT(run.calls(), IsEmpty());
}

TEST_F(Dialogs, APageReadFromTheChooserDoesNotComeAgainAndAnotherModesStillDoes) {
    // The first row's page is the monster fight's, so reading it here already counts as that
    // mode's help.
    run.press({"play-button.png", "information-button.png"});
    EXPECT_TRUE(run.shows("Zeduriv Ozavur"));
    run.press({"close-button.png", "time-attack-button.png"});
    run.wait(6);
    EXPECT_EQ(run.currentScene(), GAME_SCENE);
    EXPECT_TRUE(savedState().showedGameContextHelp.contains(GAME_MODE_MONSTER_FIGHT));

    support::Player(run).leave();
    run.play(GAME_MODE_TIME_ATTACK);
    // The same wait as above, which shows that six seconds are enough for unread help to come up
    // by itself.
    run.wait(6);
    EXPECT_EQ(run.currentScene(), HELP_SCENE);
    EXPECT_TRUE(run.shows("Rorod Edovi"));
    run.press({"close-button.png"});
    EXPECT_FALSE(run.paused());
}

TEST_F(Dialogs, HelpFromThePauseDialogLeavesTheGamePaused) {
    support::Player(run).start(GAME_MODE_ARCADE);
    run.press({"pause-button.png", "help-button.png"});
    EXPECT_EQ(run.currentScene(), HELP_SCENE);
    // Closing the help leads back to the pause dialog, and the game goes on when that one closes,
    // not before.
    run.press({"close-button.png"});
    EXPECT_EQ(run.currentScene(), DIALOG_SCENE);
    EXPECT_TRUE(run.paused());
    run.press({"close-button.png"});
    EXPECT_FALSE(run.paused());
}

TEST_F(Dialogs, TheDimFadesOverTheWholeScreenAsTheTimeUpDialogPopsOut) {
    support::Player(run).start(GAME_MODE_ARCADE);
    run.runOutOfTime();
    ASSERT_TRUE(run.waitUntil([&] { return run.findButton("retry-button.png").has_value(); }, 2));
    const auto layers = run.app().kit.sceneManager.getCurrentScene()->getRenderTable();
    // The dim is found as the layer that holds a qv::Graphics.
    const auto dim = *std::ranges::find_if(layers, [](const auto& layer) {
        return std::ranges::any_of(layer->props(), [](const auto& prop) {
            return dynamic_cast<const qv::Graphics*>(prop.get()) != nullptr;
        });
    });
    // Shared ownership keeps the sprite readable while its dialog is taken down.
    const auto board = run.sprites("dialog-board").at(0)->shared_from_this();
    const engine::Rect screen{{}, run.engine().window.screenSize};
    const float boardWidth = onScreen(*board).size().x;
    float alpha = dim->worldColor().a;
    EXPECT_FLOAT_EQ(alpha, 0.5f);

    run.tapButton("retry-button.png");
    int frames = 0;
    // Samples every 0.05 seconds until the dialog's scene has gone. Each sample must be fainter
    // than the last and still cover the whole screen.
    for (run.wait(0.05); std::ranges::count(run.scenes(), DIALOG_SCENE) > 0; run.wait(0.05)) {
        SCOPED_TRACE(++frames);
        EXPECT_EQ(dim->screenRect(), screen);
        EXPECT_LT(dim->worldColor().a, alpha);
        EXPECT_LT(onScreen(*board).size().x, boardWidth) << "the dialog itself shrinks";
        alpha = dim->worldColor().a;
    }
    // A dialog that vanished at once would skip the loop and its checks; six samples mean about
    // 0.3 seconds of fading.
    EXPECT_GE(frames, 6);
}

TEST_F(Dialogs, TheBackButtonClosesOnlyWhatItMay) {
    // Needs both a handled press and the given scene in front half a second later. Naming the
    // scene that is already open therefore says that the press was taken but closed nothing.
    const auto backLeadsTo = [&](std::string_view scene) {
        const bool handled = run.back();
        run.wait(0.5);
        return handled && run.currentScene() == scene;
    };
    run.press({"credits-button.png"});
    EXPECT_TRUE(backLeadsTo(MENU_SCENE));
    run.press({"options-button .png", "reset-tutorial.png"});
    // The question stays, as it wants an answer: its No button is still there to be pressed next.
    EXPECT_TRUE(backLeadsTo(DIALOG_SCENE));
    run.press({"no-button.png"});
    EXPECT_TRUE(backLeadsTo(MENU_SCENE));
    run.press({"play-button.png", "information-button.png"});
    EXPECT_TRUE(backLeadsTo(HELP_SCENE)) << "the chooser's page closes by its own button";

    support::Player(run).start(GAME_MODE_ARCADE);
    run.press({"pause-button.png", "help-button.png"});
    // Help opened from the pause dialog does close, unlike the chooser's page above.
    EXPECT_TRUE(backLeadsTo(DIALOG_SCENE));
    EXPECT_TRUE(backLeadsTo(GAME_SCENE));
    run.runOutOfTime();
    EXPECT_TRUE(backLeadsTo(DIALOG_SCENE));

    run.arriveAs(Visit::regular(10));
    EXPECT_TRUE(backLeadsTo(REWARD_SCENE));
}

struct Sliders : Dialogs {
    // The place of each slider's knob among the sprites of that image.
    enum Row : std::size_t { MUSIC, EFFECTS };

    // An empty rectangle maps the sprite's own origin to the screen, so the result does not depend
    // on the knob's size.
    Vec2 knob(Row row) { return onScreen(*run.sprites("Music-Slider.png").at(row), engine::Rect{}).min; }
    double music() { return run.app().ZbTAudio.getMasterMusicVolume(); }
    double effects() { return run.app().ZbTAudio.getMasterSoundVolume(); }

    static constexpr double NEAR = 1e-5;
};

TEST_F(Sliders, ChangeTheVolumeAsTheyMoveAndAreSavedWithTheirDialog) {
    run.press({"options-button .png"});
    const Vec2 start = knob(MUSIC);
    // The track starts at 47 and is 140 pixels long, so 159 is 112 / 140 = 0.8. Moving 42 to the
    // left gives 70 / 140 = 0.5, and a finger far beyond the end gives 0.
    EXPECT_FLOAT_EQ(start.x, 400 + 159);
    run.down(start);
    run.move(start - Vec2{42, 0});
    EXPECT_NEAR(music(), 0.5, NEAR);
    run.move(start - Vec2{400, 0});
    run.up(start - Vec2{400, 0});
    EXPECT_EQ(music(), 0);
    run.drag(knob(EFFECTS), knob(EFFECTS) + Vec2{200, 0});
    // Nothing is stored while the dialog is open. Closing it saves, which the restart then proves.
    EXPECT_FALSE(run.app().gameData.loadConfig());

    run.press({"close-button.png"});
    run.restart();
    EXPECT_EQ(music(), 0);
    // The knob stops at 135 of the 140 pixels, so a drag to the right ends just short of full
    // volume.
    EXPECT_NEAR(effects(), 135.0 / 140, NEAR);
}

/// A phone may kill the app in the background, and so may a desktop its minimised window, before the dialog
/// ever closes.
TEST(SlidersOnEveryPlatform, AreSavedWhenTheAppGoesToTheBackground) {
    for (const host::Options& options : {AMAZON_STORE, IOS_TABLET, host::Options{}}) {
        Visit run(options);
        run.arriveAs(Visit::regular());
        run.press({"options-button .png"});
        const Vec2 knob = onScreen(*run.sprites("Music-Slider.png").at(0), engine::Rect{}).min;
        run.drag(knob, knob - Vec2{84, 0});
        const double moved = run.app().ZbTAudio.getMasterMusicVolume();
        // Makes sure that the drag moved the volume at all, or comparing the saved value with the
        // current one would prove nothing.
        ASSERT_LT(moved, 0.7);
        run.background();
        EXPECT_NEAR(run.app().gameData.loadConfig().value().musicVolume.value(), moved, 1e-5);
    }
}

TEST_F(Sliders, ATapOnTheBarJumpsAndAFingerThatStraysLetsGo) {
    support::Player(run).start(GAME_MODE_ARCADE);
    run.press({"pause-button.png"});
    // 84 pixels to the left of 0.8 leave 28 of 140, which is 0.2.
    const Vec2 onBar = knob(MUSIC) - Vec2{84, 0};
    run.drag(onBar, onBar + Vec2{60, 0});
    EXPECT_NEAR(music(), 0.2, NEAR) << "sliding on from the bar does not drag";

    // The knob now sits under this finger, which strays to the other slider. On its way back it
    // must not take the knob up again, and the other slider must not move.
    run.down(onBar);
    run.move(knob(EFFECTS));
    run.move(onBar + Vec2{60, 0});
    run.up(onBar);
    EXPECT_NEAR(music(), 0.2, NEAR);
    EXPECT_NEAR(effects(), 0.8, NEAR);

    // Leaving for the menu closes the pause dialog too, and so saves the volume.
    run.press({"menu-button.png"});
    EXPECT_NEAR(run.app().gameData.loadConfig().value().musicVolume.value(), 0.2, NEAR);
}

TEST_F(Sliders, AnAbsentVolumeShowsThePlayersAndAWildOneTheNearerEnd) {
    // With no stored music volume the knob shows the current 0.5, at 47 + 70. The stored -7 lies
    // below the range and shows at the left end, 47.
    run.app().records.gameConfig = {.musicVolume = std::nullopt, .sfxVolume = -7};
    run.app().ZbTAudio.setMasterMusicVolume(0.5);
    run.press({"options-button .png"});
    EXPECT_FLOAT_EQ(knob(MUSIC).x, 400 + 47 + 70);
    EXPECT_FLOAT_EQ(knob(EFFECTS).x, 400 + 47);
    EXPECT_NEAR(effects(), 0.8, NEAR) << "opening the dialog changes no volume";
}

}  // namespace
}  // namespace game
