/*
 * Plays levels through the Harness with real touches and engine time, and checks the board's
 * answer by score, selection, clock, saved files and drawn pixels. Most tests lay out a BoardPlan,
 * save it as a game in progress and continue it, which gives a known board without playing up to
 * it. The waits matter: a continued board takes touches after 1.5 seconds and starts its countdown
 * 1.5 seconds later, so a check made too early or too late sees another phase. Tests that restart
 * the app see only what was saved.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <ranges>

#include "drive/canvas.hpp"
#include "engine/files.hpp"
#include "support/boards.hpp"
#include "support/player.hpp"
#include "support/views.hpp"

// The board inside the whole game: touches, the timed flow of a level, saved boards, the tutorial and the
// ground under the pieces.

namespace game {
namespace {

using drive::Harness;
using host::Platform;
using support::BoardPlan;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

// Rows 0 to 2 of the last column. Swiping these three pieces of the playable board scores 30 in
// score panic.
const Path YELLOW_CHAIN{{0, 6}, {1, 6}, {2, 6}};

// Asks the engine's own board, since a selection shows there before it scores. The cells come in
// board order, not in the order they were swiped.
Path selectedCells(Harness& run) {
    Path selected;
    for (const Cell& cell : run.app().game.swipeEngine.board().cells()) {
        if (cell.isSelecting()) selected.push_back(cell.index);
    }
    return selected;
}

TEST(BoardOnEveryView, ATouchSelectsTheCellDrawnUnderIt) {
    const std::pair<Platform, zbt::PixelSize> devices[]{
        {Platform::DESKTOP, {768, 1024}},  {Platform::IOS, {320, 480}},
        {Platform::IOS, {640, 960}},       {Platform::IOS, {750, 1334}},
        {Platform::IOS, {1536, 2048}},     {Platform::ANDROID, {720, 1280}},
        {Platform::ANDROID, {800, 1280}},  {Platform::ANDROID, {1080, 1920}},
        {Platform::ANDROID, {1200, 1920}}, {Platform::ANDROID, {540, 960}},
        {Platform::ANDROID, {480, 800}},
    };
    for (const auto& [platform, screen] : devices) {
        SCOPED_TRACE(std::to_string(screen.width) + 'x' + std::to_string(screen.height));
        Harness run({.platform = platform, .screen = screen});
        support::becomeVeteran(run);
        support::Player(run).start(GAME_MODE_ARCADE);
        const auto touched = [&](Vec2 pos) {
            run.down(pos);
            // The selection has to be read while the finger is down, because the lift ends it.
            const Path selected = selectedCells(run);
            run.up(pos);
            run.wait(0.35);  // or the next touch would be a double tap
            return selected;
        };

        // The step from {0, 0} to {1, 2} is two columns and one row, so halving its x gives the
        // pitch of one column. Staying two columns apart keeps any offset between neighbouring
        // columns out of the row height.
        const Vec2 pitch = (run.cellPos({1, 2}) - run.cellPos({0, 0})) * Vec2{0.5f, 1};
        const engine::Rect glass{{}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
        for (const Index cell : ALL_INDEXES) {
            // Two opposite corners, each just inside the half pitch where the next cell would
            // begin.
            for (const Vec2 corner : {run.cellPos(cell) - pitch * 0.47f, run.cellPos(cell) + pitch * 0.47f}) {
                // A point off the screen could not be touched, so it would prove nothing.
                ASSERT_TRUE(glass.contains(corner));
                ASSERT_THAT(touched(corner), ElementsAre(cell));
            }
        }
        // Slightly more than half a pitch beyond the first and last columns lies outside the board
        // and must select nothing.
        EXPECT_THAT(touched(run.cellPos({3, 0}) - pitch * Vec2{0.53f, 0}), IsEmpty());
        EXPECT_THAT(touched(run.cellPos({3, 6}) + pitch * Vec2{0.53f, 0}), IsEmpty());
    }
}

// Makes the player a veteran first, so that neither the rules page nor a tutorial interrupts the
// timing of a test.
struct BoardInPlay : testing::Test {
    BoardInPlay() { support::becomeVeteran(run); }

    // The mode is given twice, once to choose the file and once inside the level data, and the two
    // must agree.
    void save(const BoardPlan& plan, GameMode mode = GAME_MODE_ARCADE) {
        run.app().gameData.saveGame(mode, {}, {.level = 4, .remainingTime = 100, .mode = mode}, plan.data);
    }

    /// Continues a saved level, up to the start of its countdown.
    void resume(const BoardPlan& plan, GameMode mode = GAME_MODE_ARCADE) {
        save(plan, mode);
        run.play(mode, Harness::CONTINUE);
        // 1.5 seconds until the board is ready and 1.5 more until the countdown starts; the first
        // tick is then one second away.
        run.wait(3);
    }

    void killAndContinue(GameMode mode) {
        // Closing the window is what saves the running game, so it must come before the restart.
        run.closeWindow();
        run.restart();
        run.waitForMenu();
        run.play(mode, Harness::CONTINUE);
        run.wait(3);
    }

    // Measures in engine time from the moment of the call. If the condition does not come true
    // within 30 seconds the test fails but goes on, and the result is then about 30.
    double secondsUntil(const std::function<bool(const drive::GameState&)>& holds) {
        const double start = run.engine().time();
        EXPECT_TRUE(run.waitUntil([&] { return holds(*run.game()); }, 30));
        return run.engine().time() - start;
    }

    // The clock is copied when this is called, so a tick that has already happened does not count.
    double secondsUntilFirstTick() {
        return secondsUntil(
            [before = run.game()->remainingTime](auto& now) { return now.remainingTime < before; });
    }

    Harness run;
};

TEST_F(BoardInPlay, NewAndContinuedGamesTakeTouchesAndStartTheirCountdownOnTime) {
    run.play(GAME_MODE_ARCADE);
    // A new board takes 4 seconds to be laid, against 1.5 for a continued one below. From there
    // both wait 1.5 seconds for the countdown and one more for its first tick.
    EXPECT_NEAR(secondsUntil(&drive::GameState::boardReady), 4, 0.02);
    EXPECT_NEAR(secondsUntilFirstTick(), 1.5 + 1, 0.02);

    run.restart();
    run.waitForMenu();
    run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
    EXPECT_NEAR(secondsUntil(&drive::GameState::boardReady), 1.5, 0.02);
    EXPECT_NEAR(secondsUntilFirstTick(), 1.5 + 1, 0.02);
}

TEST_F(BoardInPlay, ASecondFingerTakesOverAChainThatItExtends) {
    resume(BoardPlan::playable(), GAME_MODE_SCORE_PANIC);
    run.down(run.cellPos({0, 6}));
    run.down(run.cellPos({1, 6}), 1);
    run.move(run.cellPos({2, 6}));
    run.up(run.cellPos({2, 6}));
    // The second finger has owned the chain since it touched the next piece, so the first finger's
    // move and lift neither add the third piece nor end the chain.
    EXPECT_EQ(selectedCells(run).size(), 2U);
    run.move(run.cellPos({2, 6}), 1);
    run.up(run.cellPos({2, 6}), 1);
    // Three pieces at 10 each, scored only when the owning finger lifts.
    EXPECT_EQ(run.game()->score, 30);
    EXPECT_NEAR(secondsUntil(&drive::GameState::boardReady), 0.5, 0.02);
}

TEST_F(BoardInPlay, AChainLeftByACancelledFingerDoesNotLockTheBoard) {
    resume(BoardPlan::playable(), GAME_MODE_SCORE_PANIC);
    run.down(run.cellPos({4, 0}), 1);
    run.cancel(run.cellPos({4, 0}), 1);
    // A tap away from the abandoned piece must clear it; if it stayed selected, the swipe below
    // could not start its own chain.
    run.tap(run.cellPos({3, 3}));
    EXPECT_THAT(selectedCells(run), IsEmpty());
    run.swipe(YELLOW_CHAIN);
    EXPECT_EQ(run.game()->score, 30);
}

/// A call takes the touch away in mid-swipe. Its chain waits for a finger that goes on from its last piece; a
/// touch anywhere else starts a chain of its own, as a first touch would.
TEST_F(BoardInPlay, AChainLeftByACancelledTouchIsKeptOnlyForAFingerThatGoesOnWithIt) {
    // A second chain in the opposite column, so that clearing it does not disturb the yellow one.
    const Path lower{{4, 0}, {5, 0}, {6, 0}};
    resume(BoardPlan::playable().put(lower, {5}), GAME_MODE_SCORE_PANIC);
    // Selects two of the three pieces and then cancels the touch, which leaves the chain neither
    // scored nor dropped.
    const auto leaveTwo = [&](const Path& chain) {
        run.down(run.cellPos(chain[0]));
        run.move(run.cellPos(chain[1]));
        run.cancel(run.cellPos(chain[1]));
    };
    leaveTwo(YELLOW_CHAIN);
    // Empties the list, so that the sound found below must come from the swipe of the other chain.
    run.takeSounds();
    run.swipe(lower);
    EXPECT_EQ(run.game()->score, 30) << "a swipe elsewhere counts at once";
    EXPECT_THAT(run.takeSounds(), testing::Contains("select-piece-fruit.wav"));
    run.wait(2);

    leaveTwo(YELLOW_CHAIN);
    // A new finger starts on the second piece, the last one selected before the cancel, and adds
    // the third. The whole chain then scores its 30 on top of the first 30.
    run.down(run.cellPos(YELLOW_CHAIN[1]), 2);
    run.move(run.cellPos(YELLOW_CHAIN[2]), 2);
    run.up(run.cellPos(YELLOW_CHAIN[2]), 2);
    EXPECT_EQ(run.game()->score, 60) << "a finger that goes on from its last piece finishes it";
}

/// The game scene hears no lift while it is paused. Whatever a finger held comes back with the game.
TEST(BoardOnAndroid, AChainSwipedIntoAPauseWaitsForTheGameAndTheNextSwipeCounts) {
    Harness run(support::VIEWS[5].options());
    support::becomeVeteran(run);
    const Path lower{{4, 0}, {5, 0}, {6, 0}};
    run.app().gameData.saveGame(GAME_MODE_SCORE_PANIC, {},
                                {.level = 4, .remainingTime = 100, .mode = GAME_MODE_SCORE_PANIC},
                                BoardPlan::playable().put(lower, {5}).data);
    run.play(GAME_MODE_SCORE_PANIC, Harness::CONTINUE);
    run.wait(3);
    // The order of the rounds matters: the first clears the lower chain and leaves the yellow one
    // on the board for the second.
    for (const bool lastPieceFirst : {false, true}) {
        const int score = run.game()->score;
        run.down(run.cellPos(YELLOW_CHAIN[0]));
        run.move(run.cellPos(YELLOW_CHAIN[1]));
        ASSERT_TRUE(run.back());
        // This lift falls into the pause, so the scene still holds two selected pieces when the
        // game returns.
        run.up(run.cellPos(YELLOW_CHAIN[1]));
        run.wait(1);
        run.tapButton("close-button.png");
        run.wait(1);
        ASSERT_FALSE(run.paused());
        if (lastPieceFirst) {
            run.down(run.cellPos(YELLOW_CHAIN[1]));
            run.move(run.cellPos(YELLOW_CHAIN[2]));
            run.up(run.cellPos(YELLOW_CHAIN[2]));
        } else {
            run.swipe(lower);
        }
        EXPECT_EQ(run.game()->score, score + 30) << (lastPieceFirst ? "goes on" : "starts anew");
        run.wait(2);
    }
}

TEST_F(BoardInPlay, AFreezeThatWinsALevelDoesNotHoldTheNext) {
    resume(BoardPlan::playable().put({{3, 3}}, support::onTile(FREEZE_TIME_PIECE_VALUE)));
    // Using the freeze piece clears the tile under it, which wins the level while time stands
    // still. The frozen clock must not carry over into level 5.
    run.doubleTap({3, 3});
    secondsUntil([](auto& now) { return now.level == 5 && now.boardReady; });
    EXPECT_NEAR(secondsUntilFirstTick(), 1.5 + 1, 0.02);
}

TEST_F(BoardInPlay, ALevelSavedBeforeItsBoardIsLaidIsContinuedWhole) {
    resume(BoardPlan::playable().put(YELLOW_CHAIN, support::onTile(5)));
    run.swipe(YELLOW_CHAIN);
    // Returns as soon as the level number changes, without waiting for boardReady, so the app is
    // closed before the new board exists.
    secondsUntil([](auto& now) { return now.level == 5; });
    killAndContinue(GAME_MODE_ARCADE);
    EXPECT_EQ(run.game()->level, 5);
    // A board laid for a new arcade level has a tile under every cell, so fewer would mean a
    // half-laid board was restored.
    EXPECT_EQ(std::ranges::count(run.game()->board, true, &drive::CellState::tile), BOARD_CELLS);

    support::Player player(run);
    player.leave();
    player.start(GAME_MODE_SCORE_PANIC);
    ASSERT_TRUE(player.playToLevel(2, 80));
    killAndContinue(GAME_MODE_SCORE_PANIC);
    EXPECT_EQ(run.app().game.pointsManager.getProgress(), 0) << "the points of the level that was won";
}

TEST_F(BoardInPlay, ADamagedBoardIsLaidAfreshAndTheRestOfTheGameKept) {
    // In each case the last occurrence of sound in the saved text is replaced by damaged. Faults
    // in the board alone, such as an index of 7 on a board numbered 0 to 6 or a value of 2.5, cost
    // only the board. A bad level number or text that cannot be parsed costs the whole game, which
    // then starts at level 1.
    const struct {
        std::string sound;
        std::string damaged;
        bool keepsLevel;
    } damages[]{
        {"boardData", "broadData", true},
        {"[6]", "[7]", true},
        {"value = 5", "value = 77", true},
        {"value = 5", "value = 901", true},
        {"value = 5", "value = 2.5", true},
        {"level = 4", "level = -4", false},
        {"level = 4", "level = 1e18", false},
        // Neither is a record at all.
        {"value = 5", "value = 1e999", false},
        {"}", "", false},
    };
    for (const auto& [sound, damaged, keepsLevel] : damages) {
        SCOPED_TRACE(damaged);
        run.app().gameData.saveGame(GAME_MODE_SCORE_PANIC, {.levelPoints = 300},
                                    {.level = 4,
                                     .score = 5000,
                                     .remainingTime = 50,
                                     .mode = GAME_MODE_SCORE_PANIC,
                                     .scorePanicScore = 250},
                                    BoardPlan::playable().data);
        // The file name begins with the number of the score panic mode.
        const auto file = run.documents() / "2game-data";
        std::string text = engine::readFile(file, zbt::MAX_RECORD_BYTES).value();
        // The text was read in full above, since opening the stream empties the file. Searching
        // from the end makes the "}" case drop the brace that closes the whole record.
        std::ofstream(file) << text.replace(text.rfind(sound), sound.size(), damaged);
        run.restart();
        run.waitForMenu();
        const auto complaints = [&] { return std::ranges::count(run.log(), "ERROR: invalid game data!"); };
        // The log may still hold complaints from earlier rounds, so only an increase counts.
        const auto before = complaints();
        run.play(GAME_MODE_SCORE_PANIC, Harness::CONTINUE);
        EXPECT_GT(complaints(), before);
        secondsUntil(&drive::GameState::boardReady);
        const drive::GameState now = *run.game();
        EXPECT_EQ(now.level, keepsLevel ? 4 : 1);
        if (!keepsLevel) continue;
        EXPECT_EQ(now.score, 5000);
        EXPECT_EQ(now.remainingTime, 50);
        EXPECT_EQ(std::ranges::count(run.texts(), "1,050"), 1) << "the monkey's target less its points";
        EXPECT_EQ(run.app().game.pointsManager.getSavePointData().levelPoints, 300);
        EXPECT_THAT(support::findChain(now), testing::Not(IsEmpty()));
    }
}

TEST_F(BoardInPlay, ATileClearedJustBeforeAPauseIsGoneForGood) {
    BoardPlan plan = BoardPlan::playable().put(support::snake(4), {4});
    // With a tile under all 49 cells, a chain of four leaves 45.
    for (const Index index : ALL_INDEXES) plan.at(index).isContainTile = true;
    resume(plan);
    run.swipe(support::snake(4));
    // The pause follows the swipe with no wait, so the tiles are saved while their clearing may
    // still be on show.
    run.tapButton("pause-button.png");
    ASSERT_TRUE(run.waitUntil([&] { return run.findButton("menu-button.png").has_value(); }, 2));
    run.tapButton("menu-button.png");
    run.waitForMenu();
    const auto saved = run.app().gameData.loadGame(GAME_MODE_ARCADE).value().boardData.value().board;
    // The saved board is nested by row and is flattened here to count its cells.
    EXPECT_EQ(std::ranges::count(saved | std::views::join, true, &SavedCell::isContainTile), 45);

    run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
    run.wait(3);
    EXPECT_EQ(std::ranges::count(run.game()->board, true, &drive::CellState::tile), 45);
    EXPECT_EQ(std::ranges::count(run.texts(), "45"), 1) << "the counter agrees";
}

TEST_F(BoardInPlay, AContinuedBoardWithoutAMoveIsShuffledAndThenPlayed) {
    // A plan with nothing put on it offers no chain, so the board has to be shuffled before it can
    // be played.
    resume(BoardPlan());
    secondsUntil(&drive::GameState::boardReady);
    // The shuffle costs the player no time: the clock still shows the saved 100 when the board is
    // ready.
    EXPECT_EQ(run.game()->remainingTime, 100);
    EXPECT_THAT(support::findChain(*run.game()), testing::Not(IsEmpty()));
    EXPECT_NEAR(secondsUntilFirstTick(), 1.5 + 1, 0.02);
}

TEST_F(BoardInPlay, ATutorialDismissedAtOnceLeavesTheCountdownRunning) {
    // A veteran has seen this tutorial already, so it is switched on again in the running app.
    run.app().records.state.isShowZenModeTut = true;
    run.play(GAME_MODE_ARCADE);
    secondsUntil([](auto& now) { return now.tutorialStep == Tut::STEP_5; });
    run.tap(run.cellPos({3, 3}));
    EXPECT_EQ(run.game()->tutorialStep, 0);
    run.wait(3);
    // The countdown begins within the 3 seconds waited above, so the next tick can be at most a
    // second away. A countdown held by the dismissed tutorial would take longer.
    EXPECT_LE(secondsUntilFirstTick(), 1.02);
}

TEST(BoardTutorial, TakesOnlyTheLitChainAndComesBackWholeUntilItIsFinished) {
    // This player is not made a veteran, since the rules page and the tutorial come up only for a
    // new one.
    Harness run({.platform = Platform::ANDROID, .screen = {{720, 1280}}});
    support::Player player(run);
    run.waitForMenu();
    run.play(GAME_MODE_ARCADE);
    ASSERT_TRUE(run.waitUntil([&] { return run.currentScene() == HELP_SCENE; }, 5));
    run.back();
    run.wait(1);
    ASSERT_EQ(run.game()->tutorialStep, Tut::STEP_1);

    const auto chains = tutorialChains();
    // Neither a chain that is not lit yet nor the lit one cut short after five pieces may score.
    run.swipe(chains[1].path);
    run.swipe(std::span(chains[0].path).first(5));
    EXPECT_EQ(run.game()->score, 0);
    run.wait(0.5);
    run.swipe(chains[0].path);
    EXPECT_EQ(run.game()->score, 60);

    const auto isTutored = [&] { return run.app().game.swipeEngine.isShowingFirstTutorial(); };
    // Leaves after one chain, with the tutorial unfinished, and restarts so that only the saved
    // state can bring it back.
    run.back();
    run.wait(1);
    player.leave();
    run.restart();
    run.waitForMenu();
    run.play(GAME_MODE_GEM_COLLECTOR);
    ASSERT_TRUE(player.playUntil([&] { return run.game()->tutorialStep == Tut::STEP_1; }, 30))
        << "a tutorial left unfinished starts again with the next game";
    ASSERT_TRUE(player.playUntil([&] { return !isTutored(); }, 60));
    player.leave();
    // Once finished, the tutorial must stay away in the other mode too, and an ordinary chain must
    // score again.
    run.play(GAME_MODE_ARCADE);
    run.wait(6);
    EXPECT_FALSE(isTutored());
    run.swipe(support::findChain(*run.game()));
    EXPECT_GT(run.game()->score, 0);
}

/// A mean colour, from 0 to 255.
struct Ground {
    double red = 0;
    double green = 0;
    double blue = 0;

    // The weights add up to 1, so the result stays within 0 to 255, and green counts most.
    double luma() const { return 0.299 * red + 0.587 * green + 0.114 * blue; }

    /// In degrees from red through yellow; the grounds here are all browns, whose red is the most.
    double hue() const {
        // Red 120, green 90 and blue 60 give 60 * 30 / 60 = 30 degrees. Red must exceed the least
        // of the others, or the divisor is zero.
        const double least = std::min(green, blue);
        return 60 * (green - blue) / (red - least);
    }
};

/// What the pieces leave in sight of their cells' ground, in the last frame drawn.
Ground groundAround(Harness& run, const Path& cells) {
    // A cell is 111 by 97 where the columns are 83 apart, and a piece fits in 78 by 78.
    const float unit = (run.cellPos({0, 1}).x - run.cellPos({0, 0}).x) / 83;
    Ground sum;
    int count = 0;
    for (const Index cell : cells) {
        // Samples every second unit around the centre of the cell, up to 50 across and 44 down,
        // and so stays a little inside its 111 by 97.
        for (float y = -44; y <= 44; y += 2) {
            for (float x = -50; x <= 50; x += 2) {
                const bool inCell = std::abs(x) <= 50 - std::abs(y) * 27 / 47;  // inside its outline
                // Skips the square of 78 that a piece may cover, which reaches 39 each way. The
                // point (40, 0) counts; (40, 20) does not, because the outline has narrowed to
                // about 38.5 there.
                if (!inCell || std::max(std::abs(x), std::abs(y)) < 39) continue;
                const Vec2 at = run.cellPos(cell) + Vec2{x, y} * unit;
                const drive::Pixel pixel = run.canvas().pixel(static_cast<int>(at.x), static_cast<int>(at.y));
                sum.red += pixel[0];
                sum.green += pixel[1];
                sum.blue += pixel[2];
                ++count;
            }
        }
    }
    // One mean over all the cells together; the list must not be empty, as count is the divisor.
    return {sum.red / count, sum.green / count, sum.blue / count};
}

// Runs its tests once for each view, with a Harness built from that view's options.
struct BoardDrawn : testing::TestWithParam<support::View> {
    BoardDrawn() { support::becomeVeteran(run); }

    void resume(GameMode mode, const BoardPlan& plan) {
        run.app().gameData.saveGame(mode, {}, {.level = 4, .remainingTime = 100, .mode = mode}, plan.data);
        run.play(mode, Harness::CONTINUE);
        run.wait(3);
        // Pixels are read from the last frame drawn, so the drawing has to follow the wait, once
        // the board has settled.
        run.canvas().draw();
    }

    Harness run{GetParam().options()};
};

INSTANTIATE_TEST_SUITE_P(EveryView, BoardDrawn, testing::ValuesIn(support::VIEWS),
                         testing::PrintToStringParamName());

TEST_P(BoardDrawn, QuicksandShowsAroundAPieceDarkerAndCoolerThanPlanksAndThePlateStaysDarkAndWarm) {
    // Inner cells only, since the walls and the bottom rail cover the edges of the outer ones.
    BoardPlan plan = BoardPlan::playable();
    Path quicksand, boardwalk;
    for (int row = 1; row < BOARD_ROWS - 1; ++row) {
        for (int col = 1; col < BOARD_COLS - 1; ++col) {
            // A checkerboard spreads both grounds over the same area, 13 cells of quicksand and 12
            // of planks, so that light or dark parts of the picture affect both means alike.
            const bool unsafe = (row + col) % 2 == 0;
            plan.at({row, col}).isContainTile = unsafe;
            (unsafe ? quicksand : boardwalk).push_back({row, col});
        }
    }
    resume(GAME_MODE_ARCADE, plan);
    const Ground sand = groundAround(run, quicksand);
    const Ground planks = groundAround(run, boardwalk);
    // If the planks measure 100, the quicksand must stay below 65.
    EXPECT_LT(sand.luma(), planks.luma() * 0.65);
    EXPECT_GT(sand.hue(), planks.hue() + 10) << "cooler: further from red";

    // The next game is opened from the menu, so this one has to be left first.
    support::Player(run).leave();
    resume(GAME_MODE_GEM_COLLECTOR, BoardPlan::playable());
    // This mode is measured as one ground, so both lists are joined to cover all 25 inner cells.
    quicksand.insert(quicksand.end(), boardwalk.begin(), boardwalk.end());
    const Ground plate = groundAround(run, quicksand);
    EXPECT_THAT(plate.luma(), AllOf(Gt(40), Lt(70))) << "a quiet ground that the pieces stand out on";
    EXPECT_NEAR(plate.hue(), planks.hue(), 8) << "as warm as the planks";
}

}  // namespace
}  // namespace game
