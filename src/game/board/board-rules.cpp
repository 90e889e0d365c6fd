/*
 * Works out moves, awards, shuffles and blast paths from a plain snapshot of the board. Nothing is
 * remembered between calls, and chance comes in through the arguments. The move check and the
 * shuffle test share one neighbour count and differ only in how many equal neighbours they demand.
 */
#include "game/board/board-rules.hpp"

#include <ranges>

namespace game {
namespace {

using enum Direction;

// A frozen piece cannot be chained although it keeps its colour; countPerfectMatch compares values
// alone and does count it.
bool isChainable(const Occupant& occupant) {
    return isColorValue(occupant.value) && !occupant.frozen;
}

template <class Test>
auto countNeighbors(Index index, Test test) {
    return std::ranges::count_if(DIRECTIONS, [&](Direction direction) {
        const auto neighbor = index.getNeighbor(direction);
        return neighbor && test(*neighbor);
    });
}

// A chain of three has a middle piece with two equal neighbours, which need not touch each other.
// Counting around single cells therefore finds every move without tracing paths.
bool hasCluster(const Arrangement& board, int equalNeighbors) {
    return std::ranges::any_of(ALL_INDEXES, [&](Index index) {
        const auto matches = [&](Index other) {
            return isChainable(board[other]) && board[other].value == board[index].value;
        };
        return isChainable(board[index]) && countNeighbors(index, matches) >= equalNeighbors;
    });
}

// maxDraw is a running bound, not a share: from length 12, draws of 1-30, 31-60 and 61-100 give
// chances of 30, 30 and 40 percent. Each length's rows must end at 100, or a high draw would fall
// through to the rows of a shorter length.
struct Award {
    int minLength;
    int maxDraw;
    int value;
};

/// The first row that the length and the draw both fit.
constexpr Award AWARDS[]{
    {12, 30, CROSS_DESTROY_PIECE_VALUE},
    {12, 60, LEFT_BLOWING_PIECE_VALUE},
    {12, 100, RIGHT_BLOWING_PIECE_VALUE},
    {10, 25, MULTI_DESTROY_PIECE_VALUE},
    {10, 50, VERTICAL_BLOWING_PIECE_VALUE},
    {10, 75, HORIZONTAL_LEFT_BLOWING_PIECE_VALUE},
    {10, 100, HORIZONTAL_RIGHT_BLOWING_PIECE_VALUE},
    {8, 50, FREEZE_TIME_PIECE_VALUE},
    {8, 100, MULTI_COLOR_PIECE_VALUE},
};

/// A wave zigzags toward its edge along the middle band, taking the cells above and below as it goes.
struct WaveWalk {
    Direction up;
    Direction down;
    std::array<Path, 3> bands;

    enum Band { MIDDLE, UPPER, LOWER };

    std::optional<Index> take(Index from, Direction direction, Band band) {
        const auto next = from.getNeighbor(direction);
        if (next) bands[band].push_back(*next);
        return next;
    }

    // The walk through the upper band runs to the edge before the cell below is taken. The lower
    // band thus fills on the way back, nearest the edge first, except along the top edge, where it
    // fills on the way out.
    void visitMiddle(Index cell) {
        const auto above = take(cell, up, UPPER);
        if (above) visitUpper(*above);
        // Only one side may lead on to the next middle cell, or the rest of the middle band would
        // be taken twice.
        if (const auto below = take(cell, down, LOWER)) visitLower(*below, !above);
    }

    void visitUpper(Index cell) {
        take(cell, up, UPPER);
        if (const auto next = take(cell, down, MIDDLE)) visitMiddle(*next);
    }

    /// Along the top edge there is no upper band, so the way back to the middle leads through the lower.
    void visitLower(Index cell, bool leadsOn) {
        take(cell, down, LOWER);
        if (const auto next = leadsOn ? take(cell, up, MIDDLE) : std::nullopt) visitMiddle(*next);
    }
};

}  // namespace

bool checkAvailableMoves(const Arrangement& board) {
    return hasCluster(board, MATCH_PIECES - 1);
}

int countPerfectMatch(const Arrangement& board, Index start) {
    Grid<bool> seen{};
    seen[start] = true;
    Path region{start};
    // The region is also the queue, and it grows during the loop, so it is walked by index:
    // push_back may invalidate iterators. Cells are marked when queued, which keeps each from
    // entering twice.
    for (std::size_t next = 0; next < region.size(); ++next) {
        for (const Direction direction : DIRECTIONS) {
            const auto neighbor = region[next].getNeighbor(direction);
            if (!neighbor || seen[*neighbor] || board[*neighbor].value != board[start].value) continue;
            seen[*neighbor] = true;
            region.push_back(*neighbor);
        }
    }
    return static_cast<int>(region.size());
}

// With length 11 and a draw of 60, the rows for 12 are passed over, then 25 and 50 are too low,
// and 75 fits: HORIZONTAL_LEFT_BLOWING_PIECE_VALUE. The draw must not exceed 100, since the search
// result is used without a check for no match.
std::optional<int> awardForChain(int length, bool allowTimerPiece, const std::function<int()>& percent) {
    if (length < 7) return std::nullopt;
    if (length == 7) return BOMB_PIECE_VALUE;
    if (length < 10 && !allowTimerPiece) return MULTI_COLOR_PIECE_VALUE;
    const int draw = percent();
    return std::ranges::find_if(
               AWARDS, [&](const Award& award) { return length >= award.minLength && draw <= award.maxDraw; })
        ->value;
}

Grid<Index> planShuffle(const Arrangement& board, engine::Random& random) {
    Grid<Index> homes{ALL_INDEXES};
    for (const Index place : ALL_INDEXES | std::views::reverse) {
        if (board[place].value == BLOCKED_VALUE) continue;
        const Index target{random.range(0, BOARD_ROWS - 1), random.range(0, BOARD_COLS - 1)};
        // Swapping keeps the plan a permutation, so no piece is lost or doubled. A draw that hits
        // a block simply skips this turn.
        if (board[target].value != BLOCKED_VALUE) std::swap(homes[place], homes[target]);
    }
    return homes;
}

bool passesShuffleTest(const Arrangement& board) {
    return hasCluster(board, MATCH_PIECES);
}

// The test needs a centre and three neighbours, so at least four chainable pieces of one colour,
// and an open cell with three open neighbours to hold them. Blocks never move, so that room cannot
// be created by shuffling.
bool canPassShuffleTest(const Arrangement& board) {
    PerColor<int> chainable{};
    for (const Occupant& occupant : board) {
        if (isChainable(occupant)) ++chainable.of(occupant.value);
    }
    const auto isOpen = [&](Index index) { return board[index].value != BLOCKED_VALUE; };
    const auto hasRoom = [&](Index index) {
        return isOpen(index) && countNeighbors(index, isOpen) >= MATCH_PIECES;
    };
    return std::ranges::max(chainable) > MATCH_PIECES && std::ranges::any_of(ALL_INDEXES, hasRoom);
}

Path ray(Index from, Direction direction) {
    Path cells;
    for (auto next = from.getNeighbor(direction); next; next = next->getNeighbor(direction))
        cells.push_back(*next);
    return cells;
}

std::vector<Direction> blastDirections(int value) {
    switch (value) {
        case CROSS_DESTROY_PIECE_VALUE: return {NORTH, SOUTH, NORTH_WEST, NORTH_EAST, SOUTH_WEST, SOUTH_EAST};
        case VERTICAL_BLOWING_PIECE_VALUE: return {NORTH, SOUTH};
        case HORIZONTAL_LEFT_BLOWING_PIECE_VALUE: return {NORTH_WEST, SOUTH_EAST};
        case HORIZONTAL_RIGHT_BLOWING_PIECE_VALUE: return {NORTH_EAST, SOUTH_WEST};
        default: return {};
    }
}

std::array<Path, 3> waveBands(Index from, bool toLeft) {
    // The start cell opens the middle band; the other two begin empty.
    WaveWalk walk{toLeft ? NORTH_WEST : NORTH_EAST, toLeft ? SOUTH_WEST : SOUTH_EAST, {Path{from}}};
    walk.visitMiddle(from);
    return std::move(walk.bands);
}

// Beats 1, 2 and 3 come at 0.2, 0.38 and 0.54 s. Beats 10 and 11 both come at 1.1 s, and beyond
// them the formula would run backwards, so it suits bands of up to 11 cells.
double waveBeat(int k) {
    // 0.2 s to the first cell, and each step after it 0.02 s shorter.
    return 0.2 * k - 0.01 * k * (k - 1);
}

// The red chain has six cells and earns nothing; the purple one has seven, just enough for a bomb
// in awardForChain.
std::array<TutorialChain, 2> tutorialChains() {
    constexpr int PURPLE = 1;
    constexpr int RED = 4;
    return {{{RED, {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}, {5, 3}}},
             {PURPLE, {{2, 4}, {2, 5}, {2, 6}, {3, 6}, {4, 5}, {3, 4}, {3, 5}}}}};
}

}  // namespace game
