#include "drive/canvas.hpp"
#include "game/hud/play-screen.hpp"
#include "support/views.hpp"

namespace game {
namespace {

using namespace testing;

/// A new user, from an empty documents folder.
struct Newcomer {
    explicit Newcomer(const host::Options& options = support::VIEWS[2].options()) : run(options) {
        run.waitForMenu();
    }

    void begin(GameMode mode) {
        run.play(mode);
        playTo(Tut::STEP_1);
    }

    void playTo(int wanted) {
        ASSERT_TRUE(player.playUntil([&] { return run.game() && step() == wanted; }, 30));
        run.wait(1);
    }

    int step() const { return run.game()->tutorialStep; }
    bool isTutored() { return run.app().game.swipeEngine.isShowingFirstTutorial(); }

    drive::Harness run;
    support::Player player{run};
    const Path red = tutorialChains()[0].path;
    const Path purple = tutorialChains()[1].path;
};

struct Tutorial : Newcomer, Test {};
struct TutorialInMode : Newcomer, TestWithParam<GameMode> {};

INSTANTIATE_TEST_SUITE_P(EveryMode, TutorialInMode, ValuesIn(ALL_MODES));

TEST_P(TutorialInMode, RefusesWrongMovesAndHoldsTheClockUntilItsEnd) {
    begin(GetParam());
    run.wait(1);
    const int time = run.game()->remainingTime;
    run.down(run.cellPos(red[0]));
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), IsEmpty());
    run.up(run.cellPos(red[0]));
    run.swipe(purple);
    run.swipe(std::span(red).first(5));
    run.takeSounds();
    run.tapButton("pause-button.png");
    EXPECT_THAT(run.takeSounds(), Contains("hit-button.wav"))
        << "the button hears its touch through the shade";
    EXPECT_FALSE(run.paused());
    EXPECT_EQ(run.game()->score, 0);
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW.png"), SizeIs(1));

    playTo(Tut::STEP_2);
    run.swipe(std::span(purple).first(6));
    EXPECT_EQ(run.game()->score, 60);
    EXPECT_THAT(spritesShown(run, "vexo-blur.png"), IsEmpty()) << "the refused chain's halo";

    playTo(Tut::STEP_3);
    run.swipe(support::findChain(*run.game()));
    run.wait(2);
    EXPECT_THAT(run.texts(), Contains("This is a power up. Double tap to use."));

    playTo(Tut::STEP_5);
    EXPECT_EQ(run.game()->remainingTime, time);
    run.takeSounds();
    run.tapButton("clock.png");
    EXPECT_THAT(run.takeSounds(), Contains("hit-button.wav"));
    run.wait(1.1);
    EXPECT_FALSE(isTutored());
    EXPECT_FALSE(run.paused());
    EXPECT_EQ(run.game()->remainingTime, time - 1);
    EXPECT_THAT(run.texts(), Each(Not(HasSubstr("Zen"))));
    EXPECT_FALSE(isFrameLoaded(run, "touch-hand.png", DataBlocks::gettutorialAssetId()));
    run.restart();
    EXPECT_EQ(run.app().records.state.showedTutorial, true);
}

TEST_F(Tutorial, ADoubleTapRunsThroughTheLastTwoSteps) {
    begin(GAME_MODE_ARCADE);
    playTo(Tut::STEP_4);
    run.doubleTap({3, 3});
    EXPECT_FALSE(isTutored());
}

/// A call, a notification or a palm takes a touch away, and it never lifts. Nothing may wait for that lift.
TEST_F(Tutorial, ACancelledTouchShowsItsStepAgain) {
    begin(GAME_MODE_ARCADE);
    const Vec2 lit = run.cellPos(red[0]);
    run.down(lit);
    run.move(run.cellPos(red[1]));
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), IsEmpty());
    run.cancel(lit);
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), SizeIs(1));

    playTo(Tut::STEP_4);
    const int time = run.game()->remainingTime;
    const Vec2 anywhere = run.cellPos({3, 3});
    for (const int shown : {Tut::STEP_4, Tut::STEP_5}) {
        run.down(anywhere);
        EXPECT_EQ(step(), 0) << "the touch-down takes step " << shown << " off";
        run.cancel(anywhere);
        EXPECT_EQ(step(), shown);
        run.tap(anywhere);
        run.wait(0.5);
    }
    EXPECT_FALSE(isTutored());
    run.wait(1.1);
    EXPECT_EQ(run.game()->remainingTime, time - 1);
}

/// Opening the pause dialog cancels the finger that is down, and its lift goes to the dialog.
TEST(TutorialOnAndroid, APauseUnderAFingerBringsTheStepBackWithTheGame) {
    Newcomer user(support::VIEWS[5].options());
    drive::Harness& run = user.run;
    user.begin(GAME_MODE_SCORE_PANIC);
    user.playTo(Tut::STEP_5);
    const Vec2 anywhere = run.cellPos({3, 3});
    run.down(anywhere);
    ASSERT_TRUE(run.back());
    run.wait(1);
    run.up(anywhere);
    run.tapButton("close-button.png");
    run.wait(1);
    EXPECT_FALSE(run.paused());
    EXPECT_EQ(user.step(), Tut::STEP_5);
    run.tap(anywhere);
    EXPECT_FALSE(user.isTutored());
}

TEST_F(Tutorial, IsNotPartOfASavedGame) {
    begin(GAME_MODE_GEM_COLLECTOR);
    playTo(Tut::STEP_2);
    run.background();
    run.restart();
    run.waitForMenu();
    run.play(GAME_MODE_GEM_COLLECTOR, drive::Harness::CONTINUE);
    run.wait(4);
    EXPECT_FALSE(isTutored());
    run.swipe(std::span(purple).first(3));
    EXPECT_EQ(run.game()->score, 90);
}

TEST_F(Tutorial, AfterAResetItComesWithTheNextLevelInEveryMode) {
    for (const GameMode mode : ALL_MODES) {
        SCOPED_TRACE(mode);
        player.start(mode);
        run.app().records.state.isShowGameplayTut = true;
        run.app().game.swipeEngine.prepareLevelUp();
        playTo(Tut::STEP_1);
        EXPECT_EQ(run.game()->level, 2);
        EXPECT_TRUE(player.playUntil([&] { return !isTutored(); }, 30));
        player.leave();
    }
}

struct TutorialDrawn : TestWithParam<support::View> {};

INSTANTIATE_TEST_SUITE_P(EveryView, TutorialDrawn, ValuesIn(support::VIEWS), PrintToStringParamName());

TEST_P(TutorialDrawn, LightsItsPathAndHalvesTheRest) {
    Newcomer user(GetParam().options());
    drive::Harness& run = user.run;
    user.begin(GAME_MODE_ARCADE);
    spritesShown(run, "TUTORIAL-ARROW").at(0)->setVisible(false);
    const auto brightness = [&] {
        run.canvas().draw();
        Grid<float> sums;
        for (const Index cell : ALL_INDEXES) {
            const Vec2 pos = run.cellPos(cell);
            const drive::Pixel pixel = run.canvas().pixel(static_cast<int>(pos.x), static_cast<int>(pos.y));
            sums[cell] = static_cast<float>(pixel[0] + pixel[1] + pixel[2]);
        }
        return sums;
    };
    const Grid<float> dimmed = brightness();
    for (const auto& prop : run.app().game.gameBoard.controlLayer().props()) prop->setVisible(false);
    const Grid<float> plain = brightness();
    for (const Index cell : ALL_INDEXES) {
        EXPECT_NEAR(dimmed[cell] / plain[cell], std::ranges::count(user.red, cell) > 0 ? 1 : 0.5, 0.05)
            << "row " << cell.row << ", column " << cell.col;
    }
}

}  // namespace
}  // namespace game
