#include "game/board/swipe-index.hpp"

namespace game {

Vec2 BoardGeometry::getPiecePos(Index index) const {
    const float stagger = index.col % 2 == 0 ? layout_.BOARD_CELL_WIDTH / 2 + layout_.BOARD_CELL_ADJ : 0;
    const Vec2 cells{static_cast<float>(index.col), static_cast<float>(index.row)};
    return firstCell() + cells * cellSize() + Vec2{0, stagger};
}

engine::Rect BoardGeometry::touchArea() const {
    const Vec2 corner = firstCell() - cellSize() / 2;
    return {corner, corner + cellSize() * Vec2{BOARD_COLS + 1, BOARD_ROWS + 1}};
}

/// Each column is a strip of rectangles, so there are no dead corners between the hexagons.
Index BoardGeometry::getPieceIndex(Vec2 point) const {
    const Vec2 cells = (point - touchArea().min) / cellSize();
    const int col = static_cast<int>(std::abs(cells.x));
    return {static_cast<int>(std::abs(col % 2 == 0 ? cells.y - 0.5f : cells.y)), col};
}

}  // namespace game
