#pragma once

#include "game/board/swipe-utils.hpp"

namespace game {

/// What fills a cell: a colour, a special piece or a forever-block. Its sprites, and with them its
/// animations and their callbacks, end with it.
class Piece {
public:
    struct Kind {
        int value = 0;
        int colorValue = 0;  ///< Of a blend.
    };

    enum Cover { LOCK, ICE };

    Piece(const Stage& stage, qv::Layer& layer, Vec2 pos, Kind kind, int piecesGroup);
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    ~Piece();

    const int value;
    const int colorValue;

    const qv::AtlasSprite& sprite() const { return *sprite_; }
    Vec2 getPosition() const { return sprite_->getLoc(); }
    /// Moves the piece's own sprite, not its covers.
    void setPosition(Vec2 pos) { sprite_->setLoc(pos); }

    bool wears(Cover cover) const { return covers_[cover] != nullptr; }
    void addCover(Cover cover);
    void removeCover(Cover cover, bool animated);

    /// Grows from a tenth of its size, after a wait during which it is hidden.
    void spawn(double delay, engine::Callback onGrown);
    /// Accelerates to the target; its covers follow at an even pace. `speed` is a factor of `zbt::moveTo`.
    void moveTo(Vec2 target, float speed, double delay, engine::Callback onArrived);
    bool isGrowing() const { return growth_.isActive(); }

private:
    const Stage& stage_;
    qv::Layer& layer_;
    std::shared_ptr<qv::AtlasSprite> sprite_;
    std::array<std::shared_ptr<qv::AtlasSprite>, 2> covers_;
    engine::ActionHandle growth_;
};

}  // namespace game
