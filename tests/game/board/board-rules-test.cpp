/*
 * Checks the board's rules on plain values: who neighbours whom, which cell a point falls in, what
 * can be chained, shuffled or awarded, and which cells a blast reaches. Cells are written {row,
 * column}, and an even column sits about half a cell lower than an odd one, which decides the rows
 * its side neighbours are in. withoutMoves() gives a base arrangement and with() returns a changed
 * copy, so nested calls paint from the inside out. The tests share no state.
 */
#include "game/board/board-rules.hpp"

#include <gmock/gmock.h>

#include "support/boards.hpp"

namespace game {
namespace {

using testing::ElementsAreArray;

Arrangement withoutMoves() {
    support::BoardPlan plan;
    Arrangement board;
    // Only the value is copied; a cover in the plan would not reach the arrangement.
    for (const Index index : ALL_INDEXES) board[index] = {plan.at(index).value};
    return board;
}

// The board comes in by value, so the caller's arrangement stays as it was. A cell painted twice
// keeps the outer call's occupant.
Arrangement with(const Path& cells, Occupant occupant, Arrangement board = withoutMoves()) {
    for (const Index index : cells) board[index] = occupant;
    return board;
}

TEST(Index, NeighborsFollowTheStaggerAndStopAtTheEdges) {
    // The order is checked too and follows DIRECTIONS: upper left, upper right, lower left, lower
    // right, up, down. From {2, 2}, in an even column, the side cells are in rows 2 and 3; from
    // {6, 1}, in an odd one, in rows 5 and 6.
    const std::pair<Index, Path> cases[]{
        {{0, 0}, {{0, 1}, {1, 1}, {1, 0}}},
        {{0, 1}, {{0, 0}, {0, 2}, {1, 1}}},
        {{6, 0}, {{6, 1}, {5, 0}}},
        {{6, 1}, {{5, 0}, {5, 2}, {6, 0}, {6, 2}, {5, 1}}},
        {{2, 2}, {{2, 1}, {2, 3}, {3, 1}, {3, 3}, {1, 2}, {3, 2}}},
    };
    for (const auto& [cell, expected] : cases) {
        Path found;
        for (const Direction direction : DIRECTIONS) {
            if (const auto neighbor = cell.getNeighbor(direction)) found.push_back(*neighbor);
        }
        EXPECT_THAT(found, ElementsAreArray(expected));
    }
    for (const Index a : ALL_INDEXES) {
        for (const Index b : ALL_INDEXES) EXPECT_EQ(a.isNeighbor(b), b.isNeighbor(a));
    }
}

TEST(BoardGeometry, PlacesCellsAndFindsThemAgain) {
    engine::Environment desktop;
    const zbt::ZBT zbt(desktop);
    const BoardGeometry geometry(zbt);
    EXPECT_EQ(geometry.getPiecePos({0, 0}), (Vec2{-249, -132.5f}));
    EXPECT_EQ(geometry.getPiecePos({3, 3}), (Vec2{0, 111}));
    // This spans eight columns of 83 and eight rows of 97, one of each more than the board, so a
    // point inside it can still give row 7 or column 7.
    EXPECT_EQ(geometry.touchArea(), (engine::Rect{{-290.5f, -228.5f}, {373.5f, 547.5f}}));

    const std::pair<Vec2, Index> cases[]{
        {{0, 111}, {3, 3}},     {{41.5f, 111}, {3, 4}},  // on the border of two columns
        {{0, 159.5f}, {4, 3}},                           // on the border of two rows
        {{-249, -228}, {0, 0}},                          // the half cell above an even column
        {{0, 460}, {7, 3}},                              // below the board
        {{300, 111}, {3, 7}},                            // right of it
    };
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(geometry.getPieceIndex(point), cell) << point.x << ',' << point.y;
}

TEST(BoardRules, AMoveNeedsThreeChainablePiecesAndAShuffleFour) {
    const Path three{{3, 3}, {2, 3}, {4, 3}};
    EXPECT_FALSE(checkAvailableMoves(withoutMoves()));
    EXPECT_TRUE(checkAvailableMoves(with(three, {4})));
    // With one of the three frozen, only two chainable pieces are left.
    EXPECT_FALSE(checkAvailableMoves(with({{2, 3}}, {4, true}, with(three, {4}))));
    for (const int value : {0, BOMB_PIECE_VALUE, BLOCKED_VALUE})
        EXPECT_FALSE(checkAvailableMoves(with(three, {value})));

    EXPECT_FALSE(passesShuffleTest(with(three, {4})));
    EXPECT_TRUE(passesShuffleTest(with({{3, 2}}, {4}, with(three, {4}))));
}

TEST(BoardRules, ARegionTakesInFrozenPieces) {
    const Arrangement board = with(tutorialChains()[1].path, {5});
    EXPECT_EQ(countPerfectMatch(board, {2, 4}), 7);
    EXPECT_EQ(countPerfectMatch(with({{1, 4}}, {5, true}, board), {2, 4}), 8);
}

TEST(BoardRules, AwardsGoByLengthAndDraw) {
    // Marks the lengths that must be settled without a draw; the lambda below fails if it is
    // called for one of them.
    constexpr int NO_DRAW = 0;
    const struct {
        int length;
        bool allowTimer;
        int draw;
        std::optional<int> award;
    } cases[]{
        {6, true, NO_DRAW, {}},   {7, true, NO_DRAW, 101},  {8, true, 50, 105},  {9, true, 51, 102},
        {8, false, NO_DRAW, 102}, {9, false, NO_DRAW, 102}, {10, true, 25, 103}, {10, false, 26, 108},
        {11, true, 75, 109},      {11, true, 76, 110},      {12, true, 30, 104}, {12, true, 31, 106},
        {20, true, 60, 106},      {12, true, 61, 107},
    };
    // The limits are inclusive: at length 12 a draw of 30 still gives 104, 31 to 60 give 106 and
    // 61 gives 107.
    for (const auto& c : cases) {
        const auto draw = [&] {
            EXPECT_NE(c.draw, NO_DRAW);
            return c.draw;
        };
        EXPECT_EQ(awardForChain(c.length, c.allowTimer, draw), c.award) << c.length << " with " << c.draw;
    }
}

TEST(BoardRules, AShuffleIsAPermutationThatLeavesBlocksAlone) {
    const Path blocks{{0, 0}, {3, 3}, {6, 5}};
    // One generator serves all passes, so each shuffles differently while a failure can be
    // repeated.
    engine::Random random(7);
    for (int pass = 0; pass < 20; ++pass) {
        const Grid<Index> homes = planShuffle(with(blocks, {BLOCKED_VALUE}), random);
        EXPECT_TRUE(std::ranges::is_permutation(homes, ALL_INDEXES));
        for (const Index block : blocks) EXPECT_EQ(homes[block], block);
    }
}

TEST(BoardRules, KnowsWhenNoShuffleCanPass) {
    const Path all(ALL_INDEXES.begin(), ALL_INDEXES.end());
    const Path corners{{0, 0}, {0, 6}, {6, 0}, {6, 6}};
    // Frozen pieces can change places, so four free ones may meet from the corners. Three are too
    // few, and blocks keep their cells, which leaves the corners isolated.
    EXPECT_TRUE(canPassShuffleTest(with(corners, {1}, with(all, {1, true}))));
    EXPECT_FALSE(canPassShuffleTest(with({{0, 0}, {0, 6}, {6, 0}}, {1}, with(all, {1, true}))));
    EXPECT_FALSE(canPassShuffleTest(with(corners, {1}, with(all, {BLOCKED_VALUE}))));
}

TEST(BoardRules, RaysRunToTheEdge) {
    const auto hits = [](int value, Index from) {
        Path cells;
        for (const Direction direction : blastDirections(value))
            std::ranges::copy(ray(from, direction), back_inserter(cells));
        return cells;
    };
    // The starting cell is not part of its rays: six rays of three cells make 18. From the corner,
    // down and lower right give 6 each and upper right gives 1.
    EXPECT_EQ(hits(104, {3, 3}).size(), 18U);
    EXPECT_EQ(hits(104, {0, 0}).size(), 13U);
    EXPECT_EQ(hits(109, {3, 3}), (Path{{2, 2}, {2, 1}, {1, 0}, {3, 4}, {4, 5}, {4, 6}}));
    EXPECT_EQ(hits(110, {3, 3}), (Path{{2, 4}, {2, 5}, {1, 6}, {3, 2}, {4, 1}, {4, 0}}));
    EXPECT_EQ(hits(110, {6, 6}), Path{});
}

TEST(BoardRules, WavesSweepThreeBands) {
    // The first band goes along the row in steps of two, and the last begins at the far end. Cells
    // off the board drop out: from {6, 6} there is no row below, and from {3, 0} leftward only the
    // start is left.
    const struct {
        Index from;
        bool toLeft;
        std::array<Path, 3> bands;
    } cases[]{
        {{3, 6},
         true,
         {Path{{3, 6}, {3, 4}, {3, 2}, {3, 0}}, Path{{3, 5}, {2, 4}, {3, 3}, {2, 2}, {3, 1}, {2, 0}},
          Path{{4, 1}, {4, 0}, {4, 3}, {4, 2}, {4, 5}, {4, 4}}}},
        {{3, 3}, true, {Path{{3, 3}, {3, 1}}, Path{{2, 2}, {2, 1}, {2, 0}}, Path{{3, 0}, {3, 2}, {4, 1}}}},
        {{0, 6},
         true,
         {Path{{0, 6}, {0, 4}, {0, 2}, {0, 0}}, Path{{0, 5}, {0, 3}, {0, 1}},
          Path{{1, 1}, {1, 0}, {1, 3}, {1, 2}, {1, 5}, {1, 4}}}},
        {{6, 6},
         true,
         {Path{{6, 6}, {6, 4}, {6, 2}, {6, 0}}, Path{{6, 5}, {5, 4}, {6, 3}, {5, 2}, {6, 1}, {5, 0}},
          Path{}}},
        {{3, 0}, true, {Path{{3, 0}}, Path{}, Path{}}},
        {{3, 0},
         false,
         {Path{{3, 0}, {3, 2}, {3, 4}, {3, 6}}, Path{{3, 1}, {2, 2}, {3, 3}, {2, 4}, {3, 5}, {2, 6}},
          Path{{4, 5}, {4, 6}, {4, 3}, {4, 4}, {4, 1}, {4, 2}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(waveBands(c.from, c.toLeft), c.bands);

    // A cell hit twice would be hit when it is already empty.
    for (const Index from : ALL_INDEXES) {
        // One grid counts for all three bands, so an overlap between bands fails like a repeat
        // within one.
        Grid<int> hits{};
        for (const Path& band : waveBands(from, true)) {
            for (const Index index : band) EXPECT_EQ(++hits[index], 1);
        }
    }
    EXPECT_NEAR(waveBeat(2), 0.38, 1e-9);
    EXPECT_NEAR(waveBeat(6), 0.90, 1e-9);
}

}  // namespace
}  // namespace game
