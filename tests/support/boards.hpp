#pragma once

#include "game/board/board-rules.hpp"
#include "game/data/saved-records.hpp"

namespace support {

/// Builds saved boards for tests. It starts as three colours (1 to 3) with no two equal neighbours.
struct BoardPlan {
    BoardPlan() {
        for (const game::Index index : game::ALL_INDEXES)
            at(index).value = 1 + (index.row + (index.col % 2 == 0 ? 2 : 0)) % 3;
    }

    /// With one move, three yellow pieces at the top of the last column, so that it needs no shuffle.
    static BoardPlan playable() { return BoardPlan().put({{0, 6}, {1, 6}, {2, 6}}, {5}); }

    game::SavedCell& at(game::Index index) {
        return data.board[static_cast<std::size_t>(index.row)][static_cast<std::size_t>(index.col)];
    }

    BoardPlan& put(const game::Path& cells, game::SavedCell cell) {
        for (const game::Index index : cells) at(index) = cell;
        return *this;
    }

    BoardPlan& fill(game::SavedCell cell) {
        return put({game::ALL_INDEXES.begin(), game::ALL_INDEXES.end()}, cell);
    }

    game::BoardData data;
};

constexpr game::SavedCell locked(int value) {
    return {.value = value, .isContainLockedPiece = true};
}

constexpr game::SavedCell frozen(int value) {
    return {.value = value, .isContainFrozenPiece = true};
}

constexpr game::SavedCell onTile(int value) {
    return {.value = value, .isContainTile = true};
}

/// The first `length` cells of a path that runs down column 0, up column 1 and down column 2.
inline game::Path snake(int length) {
    game::Path path;
    for (int i = 0; i < length; ++i) {
        const int col = i / game::BOARD_ROWS;
        const int row = i % game::BOARD_ROWS;
        path.push_back({col % 2 == 0 ? row : game::BOARD_ROWS - 1 - row, col});
    }
    return path;
}

}  // namespace support
