/*
 * Plays games through the harness and checks the figures around the board: the bottle, the
 * guardians and the animated characters. The tests on the play screen resume a level whose snake
 * of equal pieces is ready to be swiped, wait GEM_COLLECT_SPEED for the flights to land, and find
 * sprites by the start of their frame names. Expressions instead builds characters by hand on the
 * running game's control layer and sets their states directly. Timing carries much of the meaning,
 * since an effect is looked for while it should show and again once it should be gone.
 */
#include "game/hud/play-screen.hpp"
#include "support/views.hpp"

namespace game {
namespace {

using namespace testing;

TEST(Bottle, LooksEmptyOrFullOnlyWhenItIs) {
    // Between the two ends the samples follow progress rounded up to tens and held within 2 to 9:
    // 21 gives 3, while 1 is lifted from 1 to 2 and 99 is held at 9 instead of 10. That leaves
    // frame 1 to exactly 0 and frame 10 to exactly 100.
    const std::pair<int, int> frames[]{{0, 1},  {1, 2},  {20, 2}, {21, 3},  {30, 3},
                                       {80, 8}, {81, 9}, {99, 9}, {100, 10}};
    for (const auto& [progress, frame] : frames) EXPECT_EQ(bottleFrame(progress), frame) << progress;
}

TEST(CollectFlights, LeaveFromWhereThePieceIsDrawnOnEveryView) {
    for (const support::View& view : support::VIEWS) {
        drive::Harness run(view.options());
        support::becomeVeteran(run);
        const LevelData level = PlayScreen::levelOf(GAME_MODE_GEM_COLLECTOR);
        // The game is saved and then continued because the chain to swipe must already be on the
        // board that loads.
        run.app().gameData.saveGame(level.mode, {}, level, PlayScreen::withSnake(3).data);
        run.play(level.mode, drive::Harness::CONTINUE);
        run.wait(PlayScreen::LOAD_SECONDS);

        const engine::Layer& hud = *spritesShown(run, "hud.png").at(0)->layer();
        run.down(run.cellPos({0, 0}));
        for (const Index cell : support::snake(3)) run.move(run.cellPos(cell));
        run.up(run.cellPos({2, 0}));
        // The chain is destroyed from its end, so the last flight is the first cell's.
        const Vec2 start = drive::Inspector(run.device())
                               .toScreen()(hud.worldToScreen()(hud.props().back()->worldTransform().origin));
        EXPECT_NEAR(start.x, run.cellPos({0, 0}).x, 1) << view;
        EXPECT_NEAR(start.y, run.cellPos({0, 0}).y, 1) << view;
    }
}

TEST_F(PlayScreen, EachGemFliesToItsGuardianWhoseSignBecomesACheckMark) {
    LevelData level = levelOf(GAME_MODE_GEM_COLLECTOR, 1);
    // The swiped chain is of colour 4, which counts in the fourth entry. Starting that entry at 16
    // lets a single chain of four bring up the check mark.
    level.collectibleItems = {{0, 0, 0, 16, 0}};
    resume(level, withSnake(4));
    const std::size_t atRest = hudProps().size();
    swipe(4);
    ASSERT_EQ(hudProps().size(), atRest + 4);
    const auto flight = hudProps().back();
    EXPECT_EQ(flight->getColor(), getPieceBlendColor(4));
    EXPECT_THAT(sprites("check-finish.png"), IsEmpty());

    run.wait(GEM_COLLECT_SPEED);
    ASSERT_THAT(sprites("check-finish.png"), SizeIs(1));
    EXPECT_NEAR(flight->getLoc().x, sprite("check-finish.png")->getLoc().x, 40);
    // The landed pieces stay on the HUD for about another 0.35 seconds, so the count returns to
    // rest later than the check mark appears.
    EXPECT_NEAR(secondsUntil([&] { return hudProps().size() == atRest; }), 0.35, 0.03);
}

// A player who cannot tell red from green, or blue from purple, pairs a guardian with its pieces by their
// shape: beside its sign, each guardian shows its colour's piece as the board draws it, whose art group may
// come from a saved board and changes with the level.
TEST_F(PlayScreen, EachGuardianShowsItsColoursPieceAsTheBoardDrawsIt) {
    const auto expectBoardsPieces = [&](int group) {
        const engine::Layer* hud = sprite("hud.png")->layer();
        for (int color = 1; color <= MAX_PIECES; ++color) {
            SCOPED_TRACE(color);
            const std::string frame = pieceFrameName(color, color, group);
            std::size_t onBoard = 0;
            std::vector<std::string> marks;
            for (const auto& piece : sprites(std::string(COLOR_NAMES.of(color)) + '-')) {
                // Marks and board pieces share the colour's name prefix, so the layer tells them
                // apart.
                if (piece->layer() == hud) {
                    marks.push_back(piece->frameName);
                } else {
                    EXPECT_EQ(piece->frameName, frame) << "the board draws that group";
                    ++onBoard;
                }
            }
            // With no piece of this colour on the board, the comparison in the loop would pass
            // without having checked anything.
            EXPECT_GT(onBoard, 0u);
            EXPECT_THAT(marks, ElementsAre(frame));
        }
    };
    // The snake brings colour 5 and the three placed pieces colour 4, so these two have something
    // on the board to compare as well.
    BoardPlan plan = withSnake(3, 5);
    plan.data.piecesGroup = 6;
    resume(levelOf(GAME_MODE_GEM_COLLECTOR, 4), plan.put({{6, 0}, {6, 2}, {4, 6}}, {4}));
    expectBoardsPieces(6);
    game().swipeEngine.prepareLevelUp();
    ASSERT_TRUE(reachesLevel(5));
    ASSERT_TRUE(run.waitUntil([&] { return now().boardReady; }, 10));
    expectBoardsPieces(piecesGroupAfterLevel(4));
}

TEST_F(PlayScreen, FruitFlashesTheMeterInItsColour) {
    resume(levelOf(GAME_MODE_SCORE_PANIC));
    swipe(3);
    run.wait(GEM_COLLECT_SPEED);
    EXPECT_EQ(sprite("progress-bar.png")->getColor(), getPieceBlendColor(4));
    run.wait(0.2);
    EXPECT_EQ(sprite("progress-bar.png")->getColor(), engine::WHITE);
}

TEST_F(PlayScreen, TheBottleShinesForEachPieceThatFindsItFull) {
    LevelData level = levelOf(GAME_MODE_TIME_ATTACK);
    // The four pieces take 97 to 98, 99, 100 and then find it full. The two that land at 100 or
    // beyond each start a shine, hence two animations, while 97 itself still shows frame 9.
    level.itemAnyQty = 97;
    resume(level, withSnake(4));
    EXPECT_THAT(sprites("bottle-9.png"), SizeIs(1));
    swipe(4);
    run.wait(GEM_COLLECT_SPEED);
    EXPECT_THAT(sprites("bottle-10.png"), SizeIs(1));
    EXPECT_THAT(sprites("bottle-animation.png"), SizeIs(2));
    run.wait(1.6);
    EXPECT_THAT(sprites("bottle-animation.png"), IsEmpty());
}

/// A character alone on the play screen.
struct Expressions : PlayScreen {
    Expressions() { resume(levelOf(GAME_MODE_ARCADE)); }

    Character create(int id) {
        return {characters, game().stage.swipeAudio, {id, game().gameBoard.controlLayer(), {}, 1, 0}};
    }

    // Initialised before the constructor's body resumes the game, and destroyed after the
    // characters that a test holds as locals.
    CharacterManager characters{run.app().kit};
};

TEST_F(Expressions, EveryOneHasItsPicturesAndEndsInStandBy) {
    for (const int id : {KID_TULVO_ID, 11, 12, 13, 14, 15}) {
        Character character = create(id);
        const int standBy = character.state();
        // The monkey and the monsters number their states separately, so the last one to try
        // depends on the id.
        const int last = id == KID_TULVO_ID ? int{KID_STATE_BOMB_EXPLODED} : int{MONSTER_STATE_TIME_LOWER};
        for (int state = 1; state <= last; ++state) {
            character.playAnimation(state);
            EXPECT_EQ(character.state(), state);
            // Long enough for a one-shot animation to fall back to the state the character was
            // created in. The monkey's worry loops and must still be playing.
            run.wait(2.2);
            const bool loops = id == KID_TULVO_ID && state == KID_STATE_WORRY;
            EXPECT_EQ(character.state(), loops ? state : standBy) << "state " << state << " of " << id;
        }
        character.playAnimation(last + 1);
        EXPECT_EQ(character.state(), standBy);
    }
    EXPECT_THAT(run.log(), Each(Not(HasSubstr("Error creating image"))));
}

TEST_F(Expressions, OneThatPlaysIsNotRestartedAndOneThatIsCutShortIsForgotten) {
    Character monkey = create(KID_TULVO_ID);
    const auto secondsToRest = [&] {
        return secondsUntil([&] { return monkey.state() == KID_STATE_STAND_BY; });
    };
    monkey.playAnimation(KID_STATE_HAPPY);
    const double length = secondsToRest();

    monkey.playAnimation(KID_STATE_HAPPY);
    run.wait(0.2);
    // This call comes 0.2 seconds into the run and must change nothing: a restart would leave the
    // full length to go, not length - 0.2, and would make the laugh heard a third time.
    monkey.playAnimation(KID_STATE_HAPPY);
    EXPECT_NEAR(secondsToRest(), length - 0.2, 0.02);
    EXPECT_EQ(heard("monkey-laugh"), 2);

    monkey.playAnimation(KID_STATE_HAPPY);
    monkey.playAnimation(KID_STATE_WORRY);
    // Waits past the moment when the interrupted laugh would have ended, as its leftover ending
    // must not push the monkey out of the worry that replaced it.
    run.wait(length + 1);
    EXPECT_EQ(monkey.state(), KID_STATE_WORRY);
    monkey.playAnimation(KID_STATE_CHEWING);
    secondsToRest();
}

}  // namespace
}  // namespace game
