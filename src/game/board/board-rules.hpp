#pragma once

#include <functional>
#include <vector>

#include "engine/random.hpp"
#include "game/board/swipe-index.hpp"

// The rules of the board, with no sprite in sight.

namespace game {

inline constexpr int MATCH_PIECES = 3;       ///< The shortest chain that is resolved.
inline constexpr int PERFECT_MATCH_MIN = 7;  ///< The shortest chain that can be perfect.

/// What the rules see of a cell.
struct Occupant {
    int value = 0;
    bool frozen = false;
};

using Arrangement = Grid<Occupant>;
using Path = std::vector<Index>;

/// Whether some piece has two neighbours that it could be chained with.
bool checkAvailableMoves(const Arrangement& board);
/// The size of the connected region of equal values around a cell, covered pieces included.
int countPerfectMatch(const Arrangement& board, Index start);

/// The special piece that a chain earns. `percent` draws from 1 to 100, and is called only if needed.
std::optional<int> awardForChain(int length, bool allowTimerPiece, const std::function<int()>& percent);

/// For each place, the place whose piece goes there. Forever-blocks stay.
Grid<Index> planShuffle(const Arrangement& board, engine::Random& random);
/// A shuffle must leave more than a bare move: some piece with three chainable neighbours.
bool passesShuffleTest(const Arrangement& board);
/// Whether any arrangement of these pieces would pass.
bool canPassShuffleTest(const Arrangement& board);

/// The cells from next to `from` to the edge.
Path ray(Index from, Direction direction);
/// The directions that a line blaster or the cross destroyer fires in.
std::vector<Direction> blastDirections(int value);
/// The middle, upper and lower band of a wave blaster, each in the order of its destruction.
std::array<Path, 3> waveBands(Index from, bool toLeft);
/// Seconds from the double tap to the destruction of a band's `k`-th cell, counted from 1.
double waveBeat(int k);

/// The first game's board: these two chains among blue and green pieces.
struct TutorialChain {
    int value;
    Path path;
};
std::array<TutorialChain, 2> tutorialChains();

}  // namespace game
