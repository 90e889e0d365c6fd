/*
 * Checks the frame around the board and what lives on it: walls, score, clock, banners and passing
 * effects. FrameOnEveryView repeats its tests for each listed view and measures on-screen
 * rectangles against the board's cell positions, so its limits are proportions and not fixed
 * pixels. The PlayScreen tests follow one effect over time and compare the number of HUD props
 * with the count at rest to find leftovers. BusyScreen sets off a long chain and a bomb in each
 * mode, then pauses, leaves or retries while things still move.
 */
#include "game/hud/play-screen.hpp"
#include "game/screens/screen-fixture.hpp"
#include "support/views.hpp"
#include "zbt/utils.hpp"

namespace game {
namespace {

using namespace testing;

TEST(ClockFan, HasTwoSegmentsToADegreeAndRunsForward) {
    // The points are the centre followed by one more rim point than there are segments, hence
    // segments + 2: half a turn is 180 * 2 = 360 segments and 362 points. An end before the start
    // is reached by going on forward, so 90 to 0 covers 270 degrees, or 540 segments.
    const struct {
        float start;
        float end;
        std::size_t segments;
        Vec2 last;
    } cases[]{{0, 0, 0, {10, 0}}, {0, 180, 360, {-10, 0}}, {0, 360, 720, {10, 0}}, {90, 0, 540, {10, 0}}};
    for (const auto& c : cases) {
        const auto points = sectorPoints(10, c.start, c.end);
        ASSERT_EQ(points.size(), c.segments + 2);
        EXPECT_EQ(points.front(), Vec2{});
        EXPECT_NEAR(points.back().x, c.last.x, 1e-3);
        EXPECT_NEAR(points.back().y, c.last.y, 1e-3);
    }
}

struct FrameOnEveryView : TestWithParam<support::View> {
    FrameOnEveryView() {
        support::becomeVeteran(run);
        support::Player(run).start(GAME_MODE_ARCADE);
    }

    engine::Rect screen() { return {{}, run.engine().window.screenSize}; }

    // Declared last but initialised before the constructor's body, which already plays on it.
    drive::Harness run{GetParam().options()};
};

INSTANTIATE_TEST_SUITE_P(, FrameOnEveryView, ValuesIn(support::VIEWS), PrintToStringParamName());

TEST_P(FrameOnEveryView, TheWallsShowBesideTheBoardAndCoverNoPiece) {
    Sprites walls = spritesShown(run, "wall.png");
    // Side walls and bottom border share one picture, and only the rotation separates them.
    std::erase_if(walls, [](const auto& wall) { return wall->getRot() != 0; });  // the bottom border
    ASSERT_THAT(walls, SizeIs(2));
    // Draw order says nothing about sides, so sorting by position makes index 0 the left wall, as
    // the loop below assumes.
    std::ranges::sort(walls, {}, [](const auto& wall) { return wall->worldTransform().origin.x; });
    // A piece is 78 wide where the columns are 83 apart.
    const float pitch = run.cellPos({0, 1}).x - run.cellPos({0, 0}).x;
    // Half a piece is 39 of the 83 units between columns. Scaling by the measured pitch keeps this
    // true on any view: a pitch of 41.5 gives a reach of 19.5.
    const float pieceReach = pitch * 39 / 83;
    const std::array<float, 2> pieceEdges{run.cellPos({3, 0}).x - pieceReach,
                                          run.cellPos({3, BOARD_COLS - 1}).x + pieceReach};
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        const engine::Rect wall = onScreen(*walls[side]);
        const engine::Rect seen = wall.intersection(screen());
        // At least a hundredth of the screen's width must show, since a wall lying wholly outside
        // the screen would also cover no piece.
        EXPECT_GE(seen.size().x, screen().size().x / 100);
        EXPECT_TRUE(side == 0 ? wall.max.x <= pieceEdges[0] : wall.min.x >= pieceEdges[1]);
    }
}

TEST_P(FrameOnEveryView, TheBottomRailShowsAsMuchAsTheFramesRailAndCoversNoPiece) {
    Sprites border = spritesShown(run, "wall.png");
    std::erase_if(border, [](const auto& wall) { return wall->getRot() == 0; });  // the side walls
    ASSERT_THAT(border, SizeIs(1));
    const engine::Rect rail = onScreen(*border[0]);
    // The frame's picture is 768 by 268, and its rail is the last 14 rows.
    const engine::Rect hud = onScreen(*spritesShown(run, "hud.png").at(0));
    // The rail has to show at least 14 / 268 of the frame's drawn height, so a frame drawn 536
    // high asks for 28.
    EXPECT_GE(rail.intersection(screen()).size().y, hud.size().y * 14 / 268);

    // A piece is 78 high where the rows are 97 apart.
    const float pieceReach = (run.cellPos({1, 0}).y - run.cellPos({0, 0}).y) * 39 / 97;
    float lowestPiece = 0;
    for (int col = 0; col < BOARD_COLS; ++col)
        lowestPiece = std::max(lowestPiece, run.cellPos({BOARD_ROWS - 1, col}).y + pieceReach);
    // Screen y grows downwards, so the rail's smallest y is its upper edge and must not lie above
    // the lowest piece's foot.
    EXPECT_GE(rail.min.y, lowestPiece);
}

TEST_P(FrameOnEveryView, AScoreOfAnyLengthStaysInItsWell) {
    HudFrame& frame = run.app().game.gameBoard.frame();
    // Where the well lies on the frame's picture, which is 768 by 268.
    const engine::Rect hud = onScreen(*spritesShown(run, "hud.png").at(0));
    // Screen units for one pixel of the picture, per axis. A frame drawn 384 wide gives 0.5, which
    // puts the well's left edge 274 from the frame's.
    const Vec2 perPixel = hud.size() / Vec2{768, 268};
    const engine::Rect well{hud.min + Vec2{548, 8} * perPixel, hud.min + Vec2{700, 46} * perPixel};

    std::optional<float> fullSize;
    // The largest int is the longest text to fit, 2,147,483,647 with its commas.
    for (const int score : {0, 999, 1'234'567, 12'345'678, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(score);
        frame.showScore(score);
        const std::string shown = zbt::commaVvalue(score);
        const auto& props = spritesShown(run, "hud.png").at(0)->layer()->props();
        // The score label has no handle here, so it is picked out by the exact text it should be
        // showing.
        const auto label = std::ranges::find_if(props, [&](const auto& prop) {
            const auto* text = dynamic_cast<const qv::TextLabel*>(prop.get());
            return text && text->getText() == shown;
        });
        ASSERT_NE(label, props.end());
        const auto& text = dynamic_cast<const qv::TextLabel&>(**label);
        const engine::Rect ink = onScreen(text, text.getStringBounds().value());
        // A line's box is taller than its digits, so only its middle must be in the well.
        EXPECT_TRUE(ink.min.x >= well.min.x && ink.max.x <= well.max.x)
            << ink.min.x << " from " << well.min.x;
        EXPECT_TRUE(well.contains(ink.center()));
        // The first score, 0, sets the size that other short scores must keep. Longer ones may
        // shrink to stay in the well.
        if (!fullSize) fullSize = text.getTextSize();
        if (score < 1000) {
            EXPECT_EQ(text.getTextSize(), fullSize) << "a short score keeps its size";
        }
    }
}

TEST_F(PlayScreen, TheClockShowsTheTimeSpentAndStandsUnderTheZenMark) {
    resume({.level = 4, .remainingTime = 102});  // of 200
    const auto hand = sprite("clockwise.png");
    // With 100 of 200 seconds spent the hand is halfway through its turn, which is rotation 0.
    secondsUntil([&] { return now().remainingTime == 100; });
    EXPECT_FLOAT_EQ(hand->getRot(), 0);

    player.switchZenMode();
    // Five seconds would visibly turn a running hand, so an unchanged angle shows that Zen mode
    // holds it.
    run.wait(5);
    EXPECT_FLOAT_EQ(hand->getRot(), 0);
    ASSERT_THAT(sprites("zen-mode.png"), SizeIs(1));
    EXPECT_EQ(sprite("zen-mode.png")->worldTransform().origin, hand->worldTransform().origin);

    player.switchZenMode();
    // Leaving Zen mode puts the hand half a turn away from where it stood, at once and without a
    // wait.
    EXPECT_FLOAT_EQ(hand->getRot(), -180);
    EXPECT_THAT(sprites("zen-mode.png"), IsEmpty());
}

TEST_F(PlayScreen, TwoFreezesShareOneIceAndZenModeThawsIt) {
    resume(levelOf(GAME_MODE_ARCADE), withSnake(3).put({{3, 3}, {3, 5}}, {FREEZE_TIME_PIECE_VALUE}));
    for (const Index cell : {Index{3, 3}, Index{3, 5}}) {
        run.doubleTap(cell);
        run.wait(2);
        // The count is still 1 after the second tap: that freeze joins the ice already there and
        // does not lay another over it.
        EXPECT_EQ(heard("match3-freezing"), 1);
        EXPECT_THAT(sprites("freeze-time-effect.png"), SizeIs(1));
    }
    player.switchZenMode();
    // Leaves ample time for a second thaw to be heard, so the single shattering sound below means
    // the ice broke once.
    run.wait(30);
    EXPECT_THAT(sprites("freeze-time-effect.png"), IsEmpty());
    EXPECT_EQ(heard("match3-freezing-destroy"), 1);
}

TEST_F(PlayScreen, BannersAndGlowsClearThemselvesAway) {
    resume(levelOf(GAME_MODE_ARCADE));
    const std::size_t atRest = hudProps().size();
    Banners& banners = *game().gameBoard.banners();
    banners.showLevelUpMessage();
    banners.showPerfectEffect();
    banners.showNoMovesText();
    // Shown twice on purpose: the second call must not add another text, which the count of one
    // checks further down.
    banners.showNoMovesText();
    game().gameBoard.companions()->glowPiece(BOMB_PIECE_VALUE);

    EXPECT_NEAR(secondsUntil([&] { return sprites("perfect-").empty(); }), 1.5, 0.02);
    // Measured from the end of the wait above, so the message lasts about 1.5 + 2.5 = 4 seconds in
    // all.
    EXPECT_NEAR(secondsUntil([&] { return !shows("LEVEL UP!"); }), 2.5, 0.02);
    EXPECT_THAT(run.texts(), Contains("NO MOVES!").Times(1));
    // This text stays until it is told to go. The prop count after it also proves that the glow
    // has gone.
    banners.hideNoMovesText();
    EXPECT_EQ(hudProps().size(), atRest);
}

/// A game in which a long chain and a bomb have just set everything on the play screen moving.
struct BusyScreen : PlayScreen, WithParamInterface<GameMode> {
    void stir() {
        resume(levelOf(GetParam()), withSnake(10).put({{4, 4}}, {BOMB_PIECE_VALUE}));
        // Taken before the swipe, while nothing is in flight, as the count that a rebuilt screen
        // must match.
        propsAtRest = hudProps().size();
        swipe(10);
        // The chain's refill has to finish before the bomb is tapped.
        secondsUntil([&] { return now().boardReady; });
        run.doubleTap({4, 4});
    }

    std::size_t propsAtRest = 0;
};

INSTANTIATE_TEST_SUITE_P(EveryMode, BusyScreen, ValuesIn(ALL_MODES));

TEST_P(BusyScreen, StandsStillWhilePausedAndGoesWithItsScene) {
    stir();
    // A few steps let the bomb's effects begin, so the pause catches props in motion.
    run.step(10);
    game().gameHandler.pauseGame();
    // Weak pointers, because owning ones would keep the props alive and hide whether the scene
    // lets go of them.
    const std::vector<std::weak_ptr<engine::Prop>> props(hudProps().begin(), hudProps().end());
    const auto places = [&] {
        std::vector<Vec2> origins;
        for (const auto& prop : hudProps()) origins.push_back(prop->worldTransform().origin);
        return origins;
    };
    const auto before = places();
    run.wait(3);
    EXPECT_EQ(places(), before);

    player.leave();
    EXPECT_TRUE(std::ranges::all_of(props, &std::weak_ptr<engine::Prop>::expired));
    // The characters' and bosses' pictures must be unloaded along with the scene, not just its
    // props.
    for (const qv::AtlasId id : {KID_TULVO_ID, MONSTER_1_TULVO_ID, MONSTER_5_TULVO_ID})
        EXPECT_FALSE(isFrameLoaded(run, "head.png", id));
    EXPECT_FALSE(isFrameLoaded(run, "boss-1.png", DataBlocks::getBossAssetId()));
}

TEST_P(BusyScreen, IsBuiltOnceOverByARetry) {
    stir();
    game().gameHandler.retryGame(0.1);
    run.wait(0.1);
    // Drops what the old game has played, so that a growl heard from here on could only come from
    // an attack that outlived the retry.
    run.takeSounds();
    run.wait(LOAD_SECONDS + 1);
    // An equal count means that the rebuilt HUD neither doubled its parts nor kept effects from
    // the game before.
    EXPECT_EQ(hudProps().size(), propsAtRest);
    EXPECT_EQ(now().score, 0);
    EXPECT_THAT(run.takeSounds(), Each(Not(StartsWith("monster-growl"))));
}

}  // namespace
}  // namespace game
