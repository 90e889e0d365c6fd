/*
 * Drives the whole game through a Harness to check what is kept when a player leaves it, and how
 * the back button is answered. A test brings the game to some point, leaves it or presses back,
 * and then compares scenes, music, saved files or the GameState. Where a test calls restart(), the
 * new run knows only what the old one wrote to disk, so an equal GameState shows that the save was
 * complete.
 */
#include <gmock/gmock.h>

#include "support/player.hpp"

namespace game {
namespace {

using drive::Harness;
using host::Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// An Amazon device, whose menu asks no sign-in question.
const host::Options TABLET{.platform = Platform::ANDROID, .screen = {{800, 1280}}, .variant = "amazon"};

TEST(Lifecycle, LeavingTheAppSavesTheRunningGame) {
    const std::pair<host::Options, void (Harness::*)()> cases[]{
        {{.platform = Platform::IOS, .screen = {{640, 960}}}, &Harness::background},
        {TABLET, &Harness::background},
        {{}, &Harness::closeWindow},
    };
    for (const auto& [options, leave] : cases) {
        Harness run(options);
        support::becomeVeteran(run);
        support::Player(run).start(GAME_MODE_ARCADE);
        run.swipe(support::findChain(*run.game()));
        run.wait(3);
        const drive::GameState left = *run.game();
        // Without points a swipe that missed would go unnoticed, and a fresh game might pass for
        // the saved one.
        ASSERT_GT(left.score, 0);
        (run.*leave)();

        run.restart();
        run.waitForMenu();
        run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
        // A continued board is ready after 1.5 seconds and its countdown starts later still, so
        // the remaining time can equal the saved one.
        run.wait(1.5);
        EXPECT_EQ(run.game(), left);
    }
}

TEST(Lifecycle, TheBackgroundSavesNoGameFromTheMenu) {
    Harness run(TABLET);
    support::becomeVeteran(run);
    run.background();
    EXPECT_FALSE(exists(run.documents() / "audit-data"));
    // The digit in front is the number of the game mode.
    EXPECT_FALSE(exists(run.documents() / "0game-data"));
    run.foreground();

    support::Player player(run);
    player.start(GAME_MODE_ARCADE);
    player.leave();
    // With the file gone, finding it again proves that this second trip to the background wrote
    // it.
    remove(run.documents() / "audit-data");
    run.background();
    EXPECT_TRUE(exists(run.documents() / "audit-data"));
    EXPECT_EQ(run.app().gameData.loadGame(GAME_MODE_ARCADE).value().levelData.level, 1)
        << "the ended game must not be saved over the one that was left";
}

TEST(Lifecycle, AndroidMusicRestsInTheBackground) {
    Harness run(TABLET);
    run.waitForMenu();
    ASSERT_THAT(run.music(), ElementsAre("menu.ogg"));
    run.background();
    EXPECT_THAT(run.music(), IsEmpty());
    run.foreground();
    EXPECT_THAT(run.music(), ElementsAre("menu.ogg"));

    run.background();
    // The setting changes while the music rests, so coming back must consult it and not just
    // resume what was playing.
    run.app().ZbTAudio.enableMusic(false);
    run.foreground();
    EXPECT_THAT(run.music(), IsEmpty());
}

struct BackButton : testing::Test {
    /// Presses it and lets whatever it set off finish.
    bool back() {
        // The answer is taken before the wait: true means the game used the press, false leaves it
        // to the host.
        const bool handled = run.back();
        run.wait(1);
        return handled;
    }

    // Call this only once the countdown runs or is about to: three seconds must take exactly three
    // from the clock.
    void expectCountdownToRun() {
        const int before = run.game()->remainingTime;
        run.wait(3);
        EXPECT_EQ(run.game()->remainingTime, before - 3);
    }

    Harness run{TABLET};
};

TEST_F(BackButton, ClosesDialogsFromTheTopAndLeavesOnlyTheMenuToTheHost) {
    // On the splash a press is used up but changes nothing.
    EXPECT_TRUE(back());
    EXPECT_THAT(run.scenes(), ElementsAre(SPLASH_SCENE));
    support::becomeVeteran(run);
    // A saved game is what makes the arcade button ask whether to continue, which gives this test
    // a second dialog to close.
    run.app().gameData.saveGame(GAME_MODE_ARCADE, {}, {.level = 2, .remainingTime = 50}, {});
    run.tapButton("play-button.png");
    run.wait(1);
    run.tapButton("arcade-button.png");
    run.wait(1);
    ASSERT_TRUE(run.findButton("continue-button.png"));

    EXPECT_TRUE(back());
    EXPECT_FALSE(run.findButton("continue-button.png"));
    EXPECT_TRUE(run.findButton("arcade-button.png"));
    EXPECT_TRUE(back());
    EXPECT_THAT(run.scenes(), ElementsAre(MENU_SCENE));
    EXPECT_FALSE(back());
}

TEST_F(BackButton, PausesAndResumesAGameOnceItsBoardIsReady) {
    support::becomeVeteran(run);
    run.play(GAME_MODE_ARCADE);
    // The board needs about four seconds to get ready, so this press is swallowed without pausing.
    EXPECT_TRUE(back());
    EXPECT_FALSE(run.paused());
    run.wait(5);

    // No wait follows this press, so the next one arrives while the pause is still opening and
    // must not undo it.
    EXPECT_TRUE(run.back());
    EXPECT_TRUE(back()) << "again, before the dialog has opened";
    EXPECT_TRUE(run.paused());
    EXPECT_THAT(run.texts(), Contains("Game Paused"));
    EXPECT_TRUE(back());
    EXPECT_THAT(run.scenes(), ElementsAre(GAME_SCENE));
    expectCountdownToRun();
}

/// A phone may kill the game while its pause dialog is open.
TEST_F(BackButton, SavesTheGameItPausesAsThePauseButtonDoes) {
    support::becomeVeteran(run);
    support::Player(run).start(GAME_MODE_ARCADE);
    run.swipe(support::findChain(*run.game()));
    run.wait(3);
    const drive::GameState left = *run.game();
    ASSERT_TRUE(back());
    ASSERT_TRUE(run.paused());

    run.restart();
    run.waitForMenu();
    run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
    run.wait(1.5);
    EXPECT_EQ(run.game(), left);
}

TEST_F(BackButton, CannotDismissAQuestion) {
    support::becomeVeteran(run);
    support::Player(run).start(GAME_MODE_ARCADE);
    run.tapButton("clock.png");
    run.wait(1);
    EXPECT_TRUE(back());
    EXPECT_TRUE(run.findButton("yes-button.png"));
    EXPECT_TRUE(run.paused());
}

TEST_F(BackButton, ClosesTheRulesPageAndSoStartsTheLevel) {
    // Only the tutorials are switched off, so the rules page is still due. The restart makes the
    // app read this record.
    run.app().gameData.saveState({.isShowGameplayTut = false, .isShowZenModeTut = false});
    run.restart();
    run.waitForMenu();
    run.play(GAME_MODE_ARCADE);
    run.wait(6);
    ASSERT_EQ(run.currentScene(), HELP_SCENE);
    EXPECT_TRUE(back());
    EXPECT_THAT(run.scenes(), ElementsAre(GAME_SCENE));
    expectCountdownToRun();
}

TEST_F(BackButton, AFingerLiftedAsThePauseBeginsCannotStrandTheBoard) {
    support::becomeVeteran(run);
    support::Player(run).start(GAME_MODE_ARCADE);
    const Path chain = support::findChain(*run.game());
    run.down(run.cellPos(chain.front()));
    for (const Index cell : chain) run.move(run.cellPos(cell));
    // The pause comes while the finger is still down, so the lift below reaches a paused game. If
    // the chain stayed held after that, the board would not become ready again.
    run.back();
    run.up(run.cellPos(chain.back()));
    run.wait(0.1);
    back();
    run.wait(2);
    EXPECT_TRUE(run.game()->boardReady);
}

}  // namespace
}  // namespace game
