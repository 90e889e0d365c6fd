#pragma once

#include "game/board/board-rules.hpp"

namespace game {

/// The end of a chain's resolution, or of a special piece's work.
struct Destruction {
    bool matched = false;  ///< By a chain.
    int count = 0;
    int value = 0;  ///< The chain's colour.
    bool isPerfectMatch = false;
};

/// Which sounds the pieces make as they are chained, dropped and destroyed.
enum class CueSet { GEMS, FRUIT };

/// All that the board asks of the game and reports to it.
class BoardDelegate {
public:
    virtual ~BoardDelegate() = default;

    virtual int getPiecesGroup() const = 0;
    virtual int getMaxBlockedTiles() const = 0;
    virtual int getMaxLockCoverPieces() const = 0;
    virtual int getMaxFrozenPieces() const = 0;
    /// Nothing where all five colours are equally likely.
    virtual std::optional<int> drawWeightedPieceValue() = 0;
    virtual CueSet cueSet() const = 0;
    /// False keeps a chain of that length from being resolved.
    virtual bool checkTutRequireCount(int count) const = 0;

    virtual void boardPrepared() = 0;
    /// A filled or loaded board is ready and has a move.
    virtual void boardFilled() = 0;
    virtual void noVailableMoves() = 0;
    virtual void doneNoMoves() = 0;

    /// Just before an uncovered colour piece is destroyed.
    virtual void pieceColorDestroyed(int value, Vec2 pos, bool matched) = 0;
    virtual void piecesDestroyed(const Destruction& destruction) = 0;
    /// A special piece is about to go off. Its work ends with its last `piecesDestroyed`, maybe much later.
    virtual void specialPieceWillWork() = 0;
    virtual void updateArcadeTileCounter(int tilesLeft) = 0;
    virtual void bombExploded() = 0;
    virtual void freezeLevelTimer(int duration) = 0;

    /// A refill has placed an earned special piece.
    virtual void awardPlaced(int value, Index index) = 0;
    /// After each piece that a refill has grown in, and after the last of them.
    virtual void pieceSpawned() = 0;
    virtual void piecesSpawned() = 0;

    /// The last tile has gone.
    virtual void prepareLevelUp() = 0;
    /// Each comes once for each preparation, when the board has come to rest.
    virtual void readyForLevelUp() = 0;
    virtual void readyForGameOver() = 0;
    /// The level-up clear's last piece has left.
    virtual void notifyLevelUp() = 0;
    virtual void boardCleared() = 0;
};

}  // namespace game
