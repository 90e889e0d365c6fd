#pragma once

#include <array>
#include <optional>

#include "game/data/swipe-constants.hpp"

namespace game {

enum class Direction { NORTH_WEST, NORTH_EAST, SOUTH_WEST, SOUTH_EAST, NORTH, SOUTH };

inline constexpr std::array DIRECTIONS{Direction::NORTH_WEST, Direction::NORTH_EAST, Direction::SOUTH_WEST,
                                       Direction::SOUTH_EAST, Direction::NORTH,      Direction::SOUTH};

/// A place on the hexagonal grid, from the top left. The even columns sit half a cell lower than the odd.
struct Index {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const Index&) const = default;
    constexpr bool isValid() const { return row >= 0 && row < BOARD_ROWS && col >= 0 && col < BOARD_COLS; }

    /// Nothing at the board's edge.
    constexpr std::optional<Index> getNeighbor(Direction direction) const {
        const int upper = col % 2 == 0 ? row : row - 1;  // the row of the two upper diagonal neighbours
        const std::array<Index, DIRECTIONS.size()> around{{{upper, col - 1},
                                                           {upper, col + 1},
                                                           {upper + 1, col - 1},
                                                           {upper + 1, col + 1},
                                                           {row - 1, col},
                                                           {row + 1, col}}};
        const Index next = around[static_cast<std::size_t>(direction)];
        return next.isValid() ? std::optional(next) : std::nullopt;
    }

    constexpr bool isNeighbor(Index other) const {
        return std::ranges::any_of(DIRECTIONS,
                                   [&](Direction direction) { return getNeighbor(direction) == other; });
    }
};

/// Every place, row by row from the top left.
inline constexpr auto ALL_INDEXES = [] {
    std::array<Index, BOARD_CELLS> all;
    for (int i = 0; Index & index : all) {
        index = {i / BOARD_COLS, i % BOARD_COLS};
        ++i;
    }
    return all;
}();

/// Something for each place, in the order of `ALL_INDEXES`.
template <class T>
struct Grid : std::array<T, BOARD_CELLS> {
    constexpr T& operator[](Index index) { return this->at(offset(index)); }
    constexpr const T& operator[](Index index) const { return this->at(offset(index)); }

    static constexpr std::size_t offset(Index index) {
        return static_cast<std::size_t>(index.row * BOARD_COLS + index.col);
    }
};

/// Where the cells lie on the screen in hand, and which one a touch means.
class BoardGeometry {
public:
    explicit BoardGeometry(const zbt::ZBT& zbt)
        : layout_(forProfile(BOARD_LAYOUTS, zbt)),
          offScreenY_(zbt.getViewHeight() / 2 + layout_.BOARD_CELL_HEIGHT) {}

    const BoardLayout& layout() const { return layout_; }
    /// Where pieces fall to when the board is cleared.
    float offScreenY() const { return offScreenY_; }

    // Points are in the board layer's world.
    Vec2 getPiecePos(Index index) const;
    /// Touches count only in this band, which is one cell larger than the board to the right and below.
    engine::Rect touchArea() const;
    /// The cell under a point of the touch band. It may lie beyond the board.
    Index getPieceIndex(Vec2 point) const;

private:
    Vec2 cellSize() const { return {layout_.BOARD_CELL_WIDTH, layout_.BOARD_CELL_HEIGHT}; }
    Vec2 firstCell() const { return {layout_.BOARD_LEFT_MARGIN, layout_.BOARD_TOP_MARGIN}; }

    const BoardLayout& layout_;
    float offScreenY_;
};

}  // namespace game
