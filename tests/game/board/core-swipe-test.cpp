/*
 * Drives the real board through loads, swipes, refills, shuffles and power-ups, and compares what
 * it reports, which cells it empties and how many steps it takes. Bench is both the fixture and
 * the board's delegate: calls from the core end up as strings in one list, in order of arrival,
 * while a few of them call back into the core. A test loads a plan, acts through the core and
 * steps the engine's time by hand. Nothing refills on its own after a swipe, so gaps stay open for
 * inspection until spawnNewPieces() is called.
 */
#include "game/board/core-swipe.hpp"

#include "support/boards.hpp"
#include "support/kit-fixture.hpp"

namespace game {
namespace {

using support::BoardPlan;
using support::frozen;
using support::locked;
using support::onTile;
using support::snake;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::Truly;

// Playable plans hold no piece of this value, so red pieces put on one form a region of their own.
constexpr int RED = 4;

/// The real board on a real layer, under a delegate that only takes notes. The tests start the refills
/// and shuffles themselves.
struct Bench : support::TestKit, BoardDelegate {
    Bench() {
        dataBlocks.loadGameAssets();
        core.setLayer(layer.get());
        core.enableBlockedTiles(true);
        // Sounds are noted by file name without folder or extension, which is what the tests
        // compare.
        engine.mixer.onStart = [this](const engine::Sound& sound) { sounds.push_back(sound.file().stem()); };
    }
    // A frame that is not found draws nothing and raises no error, so each test ends by checking
    // that none was missed.
    ~Bench() override { EXPECT_THAT(missingFrames, IsEmpty()); }

    // The wait lets the opening animation finish before the notes are cleared, so a test sees only
    // what happens after loading. The position notes in colorReports, the caps and newColor are
    // not reset; a test that loads twice has to do that itself.
    void load(const BoardPlan& plan) {
        core.resetBoard();
        core.loadGame(plan.data);
        wait(1.5);
        sounds.clear();
        reports.clear();
    }

    // A failed ASSERT leaves only this function, so the calling test goes on with a shorter chain.
    void select(const Path& path) {
        for (const Index index : path) ASSERT_TRUE(core.selectPieceAtIndex(index));
    }

    void swipe(const Path& path) {
        select(path);
        core.deselectPiece(true);
    }

    // Gives 0 when the report is already in the list. An old report of the same text would end the
    // count at once, so clear the list before timing a second one.
    int stepsUntilReport(const std::string& report) {
        return stepsUntil([&] { return std::ranges::count(reports, report) > 0; });
    }

    const Cell& cell(Index index) const { return core.board()[index]; }
    // The test runs on every cell, including empty ones, whose piece() is null; a test that looks
    // into the piece needs a full board.
    auto count(auto test) const { return std::ranges::count_if(core.board().cells(), test); }
    auto times(const std::string& report) const { return std::ranges::count(reports, report); }

    int getPiecesGroup() const override { return 1; }
    int getMaxBlockedTiles() const override { return blockQuota; }
    int getMaxLockCoverPieces() const override { return coverCap; }
    int getMaxFrozenPieces() const override { return coverCap; }
    std::optional<int> drawWeightedPieceValue() override { return newColor; }
    CueSet cueSet() const override { return CueSet::GEMS; }
    bool checkTutRequireCount(int /*count*/) const override { return true; }
    void boardPrepared() override {}
    void boardFilled() override { reports.emplace_back("filled"); }
    void doneNoMoves() override { reports.emplace_back("shuffled"); }
    void pieceColorDestroyed(int /*value*/, Vec2 pos, bool /*matched*/) override {
        colorReports.push_back(pos);
    }
    void updateArcadeTileCounter(int count) override { tilesLeft = count; }
    void bombExploded() override { reports.emplace_back("bomb"); }
    void freezeLevelTimer(int duration) override { reports.push_back("freeze " + std::to_string(duration)); }
    void awardPlaced(int /*value*/, Index /*index*/) override {}
    void pieceSpawned() override {}
    void piecesSpawned() override { reports.emplace_back("spawned"); }
    // Answers by calling straight back into the core, so the core is entered again while it is
    // still in the call that asked.
    void prepareLevelUp() override { core.prepareLevelUp(); }
    void readyForLevelUp() override { reports.emplace_back("level up"); }
    void readyForGameOver() override { reports.emplace_back("game over"); }
    void notifyLevelUp() override {}
    void boardCleared() override { reports.emplace_back("cleared"); }

    // The board is put into its shuffle state at once, but the shuffle itself starts a second
    // later, which leaves time for something else to come between.
    void noVailableMoves() override {
        reports.emplace_back("no moves");
        core.prepareShuffleBoard();
        scope.after(1, [this] { core.shuffleBoard(); });
    }

    void piecesDestroyed(const Destruction& destruction) override {
        reports.push_back((destruction.isPerfectMatch ? "perfect " : "destroyed ") +
                          std::to_string(destruction.count));
    }
    void specialPieceWillWork() override {}

    // These answer the getters above. They are declared before the core, and so are ready before
    // its constructor receives this object as its delegate.
    int blockQuota = 0;
    int coverCap = 0;
    std::optional<int> newColor;
    int tilesLeft = -1;
    std::vector<std::string> reports;
    std::vector<std::string> sounds;
    std::vector<Vec2> colorReports;

    zbt::ZbTAudio audio{engine, zbt, nullptr};
    SwipeAudio swipeAudio{engine, zbt, audio, ""};
    DataBlocks dataBlocks{kit};
    ParticleHelper particleHelper{kit, dataBlocks};
    Stage stage{engine, zbt, kit, dataBlocks, particleHelper, swipeAudio};
    std::shared_ptr<qv::Layer> layer = newLayer();
    CoreSwipe core{stage, *this};
    // Declared after the core, so it is destroyed first, before the object that its delayed
    // shuffle calls.
    engine::Scope scope{engine.actions};
};

struct SwipeBoard : testing::Test, Bench {};

TEST_F(SwipeBoard, AChainGrowsOverFreeNeighborsOfItsColorAndStepsBack) {
    // Later puts overwrite earlier ones. The snake runs down column 0 from {0, 0}, so snake(3)
    // ends at {2, 0}.
    load(BoardPlan::playable()
             .put(snake(5), {RED})
             .put({{1, 1}}, frozen(RED))
             .put({{6, 6}}, {BOMB_PIECE_VALUE}));
    EXPECT_FALSE(core.selectPieceAtIndex({1, 1})) << "frozen";
    EXPECT_FALSE(core.selectPieceAtIndex({6, 6})) << "special";
    select(snake(3));
    EXPECT_FALSE(core.selectPieceAtIndex({2, 0})) << "the last cell again";
    EXPECT_FALSE(core.selectPieceAtIndex({4, 0})) << "no neighbour";
    EXPECT_FALSE(core.selectPieceAtIndex({2, 1})) << "another colour";
    wait(0.2);
    // Choosing the last cell but one takes the last one off the chain: 3 becomes 2.
    EXPECT_TRUE(core.selectPieceAtIndex({1, 0}));
    EXPECT_EQ(core.selectingList().length(), 2);

    core.deselectPiece(true);
    step();
    EXPECT_THAT(reports, IsEmpty());
    // Three cells joined and one step back make four sounds; the refused cells made none. A chain
    // of two is dropped without a report.
    EXPECT_EQ(sounds, std::vector<std::string>(4, "select-piece"));
    EXPECT_EQ(count([](const Cell& c) { return c.isSelecting() || c.piece()->getPosition() != c.pos; }), 0);
}

TEST_F(SwipeBoard, LocksTakeTheHitAndIceBreaksBesideDestroyedPieces) {
    load(BoardPlan::playable()
             .put(snake(5), {RED})
             .put({{3, 0}, {4, 0}}, locked(RED))
             .put({{0, 1}, {5, 1}}, frozen(1)));
    // The chain runs over both locked cells, but they lose only their locks: five cells chained,
    // three destroyed. The colour reports go from the end of the chain back to its start.
    swipe(snake(5));
    EXPECT_THAT(reports, ElementsAre("destroyed 3"));
    EXPECT_THAT(colorReports, ElementsAre(cell({2, 0}).pos, cell({1, 0}).pos, cell({0, 0}).pos));
    EXPECT_TRUE(cell({3, 0}).isReady() && !cell({3, 0}).isContainLockedPiece());
    // {0, 1} lies beside the destroyed {0, 0}, so its ice breaks.
    EXPECT_FALSE(cell({0, 1}).isContainFrozenPiece());
    EXPECT_TRUE(cell({5, 1}).isContainFrozenPiece()) << "it touches only a locked piece";
    EXPECT_FALSE(core.selectPieceAtIndex({0, 6})) << "the board has gaps";
}

TEST_F(SwipeBoard, OnlyAWholeRegionOfSevenIsPerfect) {
    // A region is all touching pieces of one colour. Seven taken out of eight is as long a chain
    // as seven out of seven, but leaves one behind and so is not perfect.
    for (const auto& [region, chain, report] :
         {std::tuple{7, 7, "perfect 7"}, {8, 7, "destroyed 7"}, {6, 6, "destroyed 6"}}) {
        load(BoardPlan().put(snake(region), {RED}));
        swipe(snake(chain));
        EXPECT_THAT(reports, ElementsAre(report));
        core.spawnNewPieces();
        // The award depends on length alone, and lies where the chain of seven ended.
        EXPECT_EQ(cell({6, 0}).value() == BOMB_PIECE_VALUE, chain == 7);
    }
}

TEST_F(SwipeBoard, PiecesFallPastBlocksAndTheRefillSettlesOnTime) {
    load(BoardPlan::playable()
             .put({{4, 0}, {5, 0}, {6, 0}}, {RED})
             .put({{3, 0}}, {BLOCKED_VALUE})
             .put({{1, 0}}, locked(1)));
    // The pieces are kept to compare identity: the same objects must arrive below, not new ones of
    // equal colour.
    const std::array above{cell({0, 0}).piece(), cell({1, 0}).piece(), cell({2, 0}).piece()};
    swipe({{4, 0}, {5, 0}, {6, 0}});
    core.spawnNewPieces();
    EXPECT_EQ(stepsUntilReport("spawned"), engine::stepsIn(0.9));
    // The three pieces pass the block in row 3 and each drop four rows. The lock travels with its
    // piece, from {1, 0} to {5, 0}.
    EXPECT_THAT(above, ElementsAre(cell({4, 0}).piece(), cell({5, 0}).piece(), cell({6, 0}).piece()));
    EXPECT_TRUE(cell({3, 0}).isBlocked());
    EXPECT_TRUE(cell({5, 0}).isContainLockedPiece());
    EXPECT_EQ(count([](const Cell& c) { return c.piece()->getPosition() != c.pos; }), 0);

    // Without this the first refill's report would end the next count at zero steps.
    reports.clear();
    // These cells are the top of their column, so nothing lies above them to fall and the refill
    // takes less time than the first.
    swipe({{0, 6}, {1, 6}, {2, 6}});
    core.spawnNewPieces();
    EXPECT_TRUE(core.board().isBoardReady(true)) << "nothing falls, and growing pieces can be chained";
    EXPECT_EQ(stepsUntilReport("spawned"), engine::stepsIn(0.72));
}

TEST_F(SwipeBoard, RefillsKeepCoversUnderTheirCaps) {
    coverCap = 1;
    // Refills stay red, so the column can be chained again in every round.
    newColor = RED;
    load(BoardPlan().fill({RED}));
    std::ptrdiff_t mostLocks = 0;
    std::ptrdiff_t mostIce = 0;
    for (int round = 0; round < 30; ++round) {
        // The results are ignored because a frozen piece refuses to join. Six is the longest chain
        // without an award, so no special piece gets into the column.
        for (const Index index : snake(6)) core.selectPieceAtIndex(index);
        core.deselectPiece(true);
        core.spawnNewPieces();
        wait(1);
        mostLocks = std::max(mostLocks, count(std::mem_fn(&Cell::isContainLockedPiece)));
        mostIce = std::max(mostIce, count(std::mem_fn(&Cell::isContainFrozenPiece)));
    }
    // The highest count over all rounds has to equal the cap: 0 would mean that no cover ever
    // appeared, 2 that the cap was broken.
    EXPECT_EQ(mostLocks, 1);
    EXPECT_EQ(mostIce, 1);
}

TEST_F(SwipeBoard, EachPowerUpHitsItsCellsAndReportsOnTime) {
    // A 103 does not count itself: with colour 5 it reports three pieces and empties four cells,
    // and with red it finds nothing and empties only its own. The others count their own cell, as
    // 104 in the middle does with 18 cells on its rays and 1 for itself. A time of 0 means that
    // the report arrives within the call.
    const struct {
        Index at;
        SavedCell piece;
        int reported;
        int emptied;
        double seconds;
    } cases[]{
        {{6, 0}, {101}, 3, 3, 0},      {{3, 3}, {105}, 1, 1, 0},     {{3, 3}, {103, 5}, 3, 4, 0.8},
        {{3, 3}, {103, RED}, 0, 1, 0}, {{3, 3}, {104}, 19, 19, 0.3}, {{0, 0}, {104}, 14, 14, 0.3},
        {{2, 3}, {108}, 7, 7, 0.3},    {{3, 3}, {109}, 7, 7, 0.3},   {{6, 6}, {110}, 1, 1, 0.3},
        {{3, 6}, {106}, 16, 16, 1.15}, {{3, 3}, {107}, 8, 8, 0.79},  {{3, 0}, {106}, 1, 1, 0.45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece.value);
        load(BoardPlan::playable().put({c.at}, c.piece));
        // A chain is held on purpose: starting a special piece has to let go of it.
        select({{0, 6}, {1, 6}, {2, 6}});
        core.activateSpecialPieceAtIndex(c.at);
        EXPECT_TRUE(core.selectingList().empty());
        EXPECT_FALSE(core.board().isBoardReady(true));
        EXPECT_EQ(stepsUntilReport("destroyed " + std::to_string(c.reported)),
                  c.seconds == 0 ? 0 : engine::stepsIn(c.seconds));
        EXPECT_EQ(count(std::mem_fn(&Cell::isEmpty)), c.emptied);
        EXPECT_EQ(times("freeze 10"), c.piece.value == 105);
    }
}

TEST_F(SwipeBoard, BombsSetEachOtherOffButSpareBlocks) {
    load(BoardPlan::playable().put({{6, 0}, {6, 1}}, {BOMB_PIECE_VALUE}));
    core.activateSpecialPieceAtIndex({6, 0});
    step();
    // The two blasts cover six different cells. The second bomb goes off inside the first one's
    // work and takes five, which leaves one for the first, so no cell is counted twice. Both
    // explode in the same step, and the sound starts once.
    EXPECT_THAT(reports, ElementsAre("bomb", "bomb", "destroyed 5", "destroyed 1"));
    EXPECT_THAT(sounds, ElementsAre("match3-bomb-explode"));

    const BoardPlan ring = BoardPlan::playable()
                               .put({{2, 3}}, {BLOCKED_VALUE})
                               .put({{4, 3}}, locked(1))
                               .put({{1, 3}}, frozen(1))
                               .put({{3, 2}}, {102});
    // The bomb reaches seven cells with its own. The block is spared and not counted; the locked
    // piece is counted but loses only its lock.
    load(BoardPlan(ring).put({{3, 3}}, {BOMB_PIECE_VALUE}));
    core.activateSpecialPieceAtIndex({3, 3});
    wait(2);
    EXPECT_THAT(reports, ElementsAre("bomb", "destroyed 6")) << "the seeker is destroyed without going off";
    EXPECT_TRUE(cell({2, 3}).isBlocked());
    EXPECT_TRUE(cell({4, 3}).isReady());

    // load() keeps these notes, so those of the bomb have to go first.
    colorReports.clear();
    load(BoardPlan(ring).put({{3, 3}}, {VERTICAL_BLOWING_PIECE_VALUE}));
    core.activateSpecialPieceAtIndex({3, 3});
    wait(2);
    EXPECT_TRUE(cell({2, 3}).isEmpty()) << "a line takes blocks too";
    // Colours are reported from the bottom up, for the destroyed coloured pieces only: the lock
    // and the ice absorb the hit, and the block has no colour.
    EXPECT_THAT(colorReports, ElementsAre(cell({6, 3}).pos, cell({5, 3}).pos, cell({0, 3}).pos));
}

TEST_F(SwipeBoard, SeekersHitDistinctCellsAndAlwaysScoreSix) {
    std::set<std::ptrdiff_t> flown;
    for (int round = 0; round < 25; ++round) {
        load(BoardPlan::playable().put(snake(10), {BLOCKED_VALUE}).put({{3, 3}}, {MULTI_COLOR_PIECE_VALUE}));
        core.activateSpecialPieceAtIndex({3, 3});
        wait(1);
        EXPECT_THAT(reports, ElementsAre("destroyed 6"));
        EXPECT_EQ(count(std::mem_fn(&Cell::isBlocked)), 10);
        // Its own emptied cell is subtracted, which leaves the number of cells hit. The set is
        // sorted and drops repeats, so 25 rounds have to show every number from 6 to 10 and no
        // other, while the ten blocks stay whole.
        flown.insert(count(std::mem_fn(&Cell::isEmpty)) - 1);
    }
    EXPECT_THAT(flown, ElementsAre(6, 7, 8, 9, 10));

    // Only three red pieces are left as targets, yet the score is still six.
    load(BoardPlan().fill({BLOCKED_VALUE}).put(snake(3), {RED}).put({{3, 3}}, {MULTI_COLOR_PIECE_VALUE}));
    core.activateSpecialPieceAtIndex({3, 3});
    wait(1);
    EXPECT_THAT(reports, ElementsAre("destroyed 6")) << "fewer targets than seekers";
}

TEST_F(SwipeBoard, ARefillWaitsForASpecialPieceAtWork) {
    load(BoardPlan::playable().put({{6, 3}}, {MULTI_COLOR_PIECE_VALUE}));
    core.activateSpecialPieceAtIndex({6, 3});
    // Asked for while the special piece is still at work, the refill must not fill the cell it
    // left empty.
    core.spawnNewPieces();
    EXPECT_EQ(cell({6, 3}).piece(), nullptr);
}

TEST_F(SwipeBoard, APreparedLevelUpFollowsExactlyOnce) {
    // Tiles have to be enabled before the load that places them.
    core.enableTiles(true);
    load(BoardPlan::playable().put(snake(4), {RED}).put({{3, 0}}, onTile(RED)));
    swipe(snake(4));
    EXPECT_THAT(reports, ElementsAre("destroyed 4")) << "the last tile goes first, and the chain goes on";
    EXPECT_FALSE(cell({3, 0}).isContainTile()) << "gone with the chain";
    EXPECT_FALSE(core.getSaveBoardData().board[3][0].isContainTile);
    core.spawnNewPieces();
    wait(2);
    // Preparing a level up and settling the board are separate steps, and together they may give
    // one report only, whatever was prepared before.
    core.prepareLevelUp();
    core.settle();
    EXPECT_EQ(times("level up"), 1);

    load(BoardPlan::playable());
    select({{0, 6}, {1, 6}, {2, 6}});
    core.prepareLevelUp();
    core.settle();
    // If the level up had not dropped the chain of three, letting go would add a report of three
    // destroyed pieces.
    core.deselectPiece(true);
    EXPECT_THAT(reports, ElementsAre("level up")) << "on a settled board, and the held chain is let go";
}

TEST_F(SwipeBoard, ATimeOutWhilePiecesGrowIsReportedOnce) {
    load(BoardPlan::playable());
    swipe({{0, 6}, {1, 6}, {2, 6}});
    core.spawnNewPieces();
    core.prepareGameOver();
    // The report is there without a single step, while the new pieces are still growing; their
    // arrival must not repeat it.
    EXPECT_EQ(times("game over"), 1);
    wait(2);
    EXPECT_EQ(times("game over"), 1);
}

TEST_F(SwipeBoard, ALevelUpThatOvertakesAShuffleStillFollows) {
    // Both moments come after the load has already found no move. The level up must win at either,
    // and no shuffle may finish afterwards.
    for (const double into : {0.5, 1.05}) {
        load(BoardPlan());
        wait(into);
        core.prepareLevelUp();
        core.settle();
        wait(5);
        EXPECT_THAT(reports, ElementsAre("level up"));
        EXPECT_EQ(core.board().state(), ENGINE_STATE_PRE_LEVEL_UP);
    }
}

TEST_F(SwipeBoard, ALoadedBoardWithoutAMoveIsShuffledUntilItHasOne) {
    // Frozen pieces, bombs and blocks cannot be chained, so for the last three plans no exchange
    // of places gives a move and the board has to change its pieces.
    const BoardPlan plans[]{
        BoardPlan().put({{3, 3}}, {BLOCKED_VALUE}),
        BoardPlan().fill(frozen(RED)),
        BoardPlan().fill({BOMB_PIECE_VALUE}),
        BoardPlan().fill({BLOCKED_VALUE}),
    };
    for (const BoardPlan& plan : plans) {
        load(plan);
        EXPECT_EQ(core.board().state(), ENGINE_STATE_PRE_SHUFFLE_BOARD);
        wait(15);
        // A shuffle that belongs to loading ends as a filled board, not as a finished shuffle.
        EXPECT_EQ(times("filled"), 1);
        EXPECT_EQ(times("shuffled"), 0);
        EXPECT_TRUE(core.board().isBoardReady(true) && passesShuffleTest(core.board().arrangement()));
    }
}

TEST_F(SwipeBoard, ARefillThatLeavesNoMoveIsShuffled) {
    // Each new piece is a block, which cannot be chained, so the refill uses up the last move.
    newColor = BLOCKED_VALUE;
    load(BoardPlan::playable());
    swipe({{0, 6}, {1, 6}, {2, 6}});
    core.spawnNewPieces();
    stepsUntilReport("shuffled");
    EXPECT_GE(times("no moves"), 1);
    // Blocks keep their cells in a shuffle.
    EXPECT_TRUE(cell({0, 6}).isBlocked());
    EXPECT_TRUE(checkAvailableMoves(core.board().arrangement()));
}

TEST_F(SwipeBoard, ALoadRepairsGapsAndSavesTheSameBoardBack) {
    core.enableTiles(true);
    // The plan has no tile, a locked piece without colour and a 103 without colour; loading has to
    // supply all three.
    load(BoardPlan::playable()
             .put({{0, 0}}, {BLOCKED_VALUE})
             .put({{4, 4}}, locked(0))
             .put({{5, 5}}, {103})
             .put({{6, 6}}, frozen(2)));
    EXPECT_TRUE(cell({0, 1}).isContainTile()) << "the fallback tile avoids the block";
    EXPECT_EQ(tilesLeft, 1);
    EXPECT_TRUE(isColorValue(cell({4, 4}).value()) && cell({4, 4}).isContainLockedPiece());
    EXPECT_TRUE(isColorValue(cell({5, 5}).piece()->colorValue));

    const auto text = [this] {
        return zbt::writeRecord(toRecord(SavedGame{.boardData = core.getSaveBoardData()}));
    };
    // Taken before the second load. Equal texts show that the repairs were saved and that the
    // second load found nothing more to change.
    const std::string first = text();
    BoardPlan again;
    again.data = core.getSaveBoardData();
    load(again);
    EXPECT_EQ(text(), first);
}

TEST_F(SwipeBoard, QuicksandShowsAsItIsOnlyWhereItIsADanger) {
    const auto quicksand = [this] {
        std::vector<Color> colors;
        for (const auto& prop : layer->props()) {
            const auto* sprite = dynamic_cast<const qv::AtlasSprite*>(prop.get());
            if (sprite && sprite->frameName == "transparent-bar-1.png") colors.push_back(sprite->getColor());
        }
        return colors;
    };
    load(BoardPlan::playable());
    // Fully opaque, with each colour channel below full: tinted, not faded.
    const auto darkened = [](Color c) { return c.a == 1 && std::max({c.r, c.g, c.b}) < 1; };
    EXPECT_THAT(quicksand(), AllOf(SizeIs(BOARD_CELLS), Each(Truly(darkened)))) << "every plate, darkened";

    core.enableTiles(true);
    load(BoardPlan::playable().put({{3, 3}}, onTile(1)));
    EXPECT_THAT(quicksand(), ElementsAre(engine::WHITE)) << "the one tile; the plates are planks";
}

TEST_F(SwipeBoard, SpecialPiecesOutlastALevelUpButNotATutorialFill) {
    core.enableTiles(true);
    blockQuota = 3;
    load(BoardPlan::playable().put({{3, 3}}, {BOMB_PIECE_VALUE}).put({{4, 4}}, {BLOCKED_VALUE}));
    const auto clear = [this] {
        // Otherwise the report of the first clearing would end the second wait at once.
        reports.clear();
        core.clearBoard();
        stepsUntilReport("cleared");
    };
    clear();
    core.fillBoard();
    wait(1);
    EXPECT_EQ(cell({3, 3}).value(), BOMB_PIECE_VALUE);
    EXPECT_EQ(cell({3, 3}).piece()->getPosition(), cell({3, 3}).pos);
    EXPECT_LE(count(std::mem_fn(&Cell::isBlocked)), 3);
    // Every cell has a tile except those under blocks.
    EXPECT_EQ(tilesLeft, BOARD_CELLS - count(std::mem_fn(&Cell::isBlocked)));

    clear();
    const auto paths = core.fillBoardForTutorial();
    wait(1);
    // Three props for each cell leave no room for a leftover bomb or block.
    EXPECT_EQ(layer->props().size(), 3U * BOARD_CELLS) << "a plate, a tile and a piece each";
    EXPECT_EQ(count([](const Cell& c) { return c.value() == 2 || c.value() == 3; }), BOARD_CELLS - 13);
    // Each path is a whole region: no piece of its colour touches it from outside, so following it
    // gives a perfect match.
    for (const Path& path : paths)
        EXPECT_EQ(countPerfectMatch(core.board().arrangement(), path[0]), std::ssize(path));
}

TEST_F(SwipeBoard, EndingAGameCancelsEveryPowerUpAtWork) {
    // The loop runs over the whole range of special values, so one added at its end is covered
    // too.
    for (int value = BOMB_PIECE_VALUE; isSpecialValue(value); ++value) {
        load(BoardPlan::playable().put({{3, 3}}, {value, 1}));
        core.activateSpecialPieceAtIndex({3, 3});
        // Two steps start the work without finishing the longer ones; what was reported until then
        // is dropped.
        step(2);
        reports.clear();
        core.endGame();
        wait(5);
        EXPECT_THAT(reports, IsEmpty()) << value;
        EXPECT_THAT(layer->props(), IsEmpty()) << value;
        // An action left in the queue could still call into a game that has ended.
        EXPECT_EQ(engine.actions.size(), 0U) << value;
    }
}

}  // namespace
}  // namespace game
