/*
 * Carries out a power-up's effect on the board. `activate` raises the at-work flag and picks one
 * routine by the cell's value; that routine hits cells at once, as sprites or marks finish, or on
 * timers in the board's scope. `report` lowers the flag and hands the delegate a count, so a
 * delayed routine has to reach it after its last hit. Seekers and marks share one countdown,
 * `pendingHits_`, which relies on one power-up working at a time.
 */
#include "game/board/special-pieces.hpp"

#include <ranges>

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

constexpr int MIN_SEEKERS = 6;
constexpr int MAX_SEEKERS = 10;
constexpr int SEEKER_COUNT = 6;  // what a seeker piece scores, however many fly
// Matches the bolt of `createFireProjectileEffect`, which covers five times the ray in 1.5 s and
// so passes its end after 1.5 / 5 = 0.3 s, as the hits fall.
constexpr double LINE_BLAST_DELAY = 0.3;
constexpr double WAVE_REPORT_DELAY = 0.25;
constexpr float WAVE_SWEEP_SPEED = 0.4f;

}  // namespace

void SpecialPieces::activate(Cell& cell) {
    if (!isSpecialValue(cell.value())) return;
    board_.delegate.specialPieceWillWork();
    isAtWork_ = true;
    switch (cell.value()) {
        case BOMB_PIECE_VALUE: return explodeBomb(cell);
        case MULTI_COLOR_PIECE_VALUE: return activateMultiColorPiece(cell);
        case MULTI_DESTROY_PIECE_VALUE: return activateMultiDestroyPiece(cell);
        case FREEZE_TIME_PIECE_VALUE: return activateFreezeTimePiece(cell);
        case LEFT_BLOWING_PIECE_VALUE: return activateWaveBlaster(cell, true);
        case RIGHT_BLOWING_PIECE_VALUE: return activateWaveBlaster(cell, false);
        default: return activateLineBlaster(cell);
    }
}

// The flag drops first, so a delegate that asks `isAtWork` during this call already gets false.
void SpecialPieces::report(int count) {
    isAtWork_ = false;
    board_.delegate.piecesDestroyed({.count = count});
}

// The bomb is hit before its neighbours are looked at, since an adjacent bomb looks back at this
// cell and would set it off again if it still held the bomb value. A chained bomb sends its own
// report first and is left out of this count: three plain neighbours and one bomb give 1 + 3 = 4
// here.
void SpecialPieces::explodeBomb(Cell& bomb) {
    using enum Direction;
    board_.stage.swipeAudio.playMatch3BombExplodeSound();
    board_.delegate.bombExploded();
    board_.hit(bomb);
    int count = 1;
    for (const Direction direction : {NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST, NORTH, SOUTH}) {
        const auto index = bomb.index.getNeighbor(direction);
        if (!index) continue;
        Cell& neighbor = board_[*index];
        if (neighbor.value() == BOMB_PIECE_VALUE) {
            explodeBomb(neighbor);
        } else if (neighbor.isReady() && !neighbor.isBlocked()) {
            board_.hit(neighbor);
            ++count;
        }
    }
    report(count);
}

void SpecialPieces::activateMultiColorPiece(Cell& seeker) {
    board_.stage.swipeAudio.playMatch3MultiDestroySound();
    board_.hit(seeker, false, MULTI_DESTROY_PIECE_VALUE);

    std::vector<Cell*> targets;
    for (Cell& cell : board_.cells()) {
        if (cell.isReady() && !cell.isBlocked()) targets.push_back(&cell);
    }
    // Capped by the targets, as `take` stops at the list's end: a draw of 8 with 5 targets sends 5
    // seekers. An uncapped 8 would count down only to 3, and the report would not come.
    pendingHits_ =
        std::min(board_.random().range(MIN_SEEKERS, MAX_SEEKERS), static_cast<int>(targets.size()));
    if (pendingHits_ == 0) return report(SEEKER_COUNT);

    for (Cell* target : zbt::shuffleArray(targets, board_.random()) | std::views::take(pendingHits_)) {
        const auto bolt = board_.addSprite(sprites::TARGET_SEEKER, seeker.pos);
        bolt->setRot(zbt::calcAngleRotation(seeker.pos, target->pos));
        const auto seekerReachedTarget = [this, target, &arrived = *bolt] {
            arrived.dispose();
            board_.hit(*target);
            if (--pendingHits_ == 0) report(SEEKER_COUNT);
        };
        zbt::moveTo(board_.stage.zbt, *bolt,
                    {.to = target->pos, .speed = SEEKER_SPEED, .onComplete = seekerReachedTarget});
    }
}

// Matches are found by value alone, with no test for blocked cells. The blend is marked but not
// counted: 7 matching cells report 7, and the blend is hit after the last of them.
void SpecialPieces::activateMultiDestroyPiece(Cell& blend) {
    board_.stage.swipeAudio.playMatch3MultiDestroySound();
    const int color = blend.piece()->colorValue;
    const auto count = static_cast<int>(std::ranges::count(board_.cells(), color, &Cell::value));
    const auto finish = [this, &blend, count] {
        board_.hit(blend);
        report(count);
    };
    const auto mark = [this](Cell& cell, engine::Callback onEnd) {
        cell.markDestroying();
        cell.shake();
        board_.addEffect(effects::MARK_PIECE, cell.pos, std::move(onEnd));
    };

    mark(blend, {});
    // Set before the first match is marked, from the same value test as the loop, so the countdown
    // ends with the last matching cell.
    pendingHits_ = count;
    if (count == 0) return finish();
    for (Cell& cell : board_.cells()) {
        if (cell.value() != color) continue;
        mark(cell, [this, &cell, finish] {
            cell.unShake();
            board_.hit(cell);
            if (--pendingHits_ == 0) finish();
        });
    }
}

void SpecialPieces::activateFreezeTimePiece(Cell& cell) {
    board_.hit(cell);
    report(1);
    board_.delegate.freezeLevelTimer(FREEZE_TIME_DURATION);
}

void SpecialPieces::activateLineBlaster(Cell& blaster) {
    board_.stage.swipeAudio.playMatch3CrossDestroySound();
    Path targets;
    for (const Direction direction : blastDirections(blaster.value())) {
        const Path line = ray(blaster.index, direction);
        targets.insert(targets.end(), line.begin(), line.end());
        const Vec2 end = line.empty() ? blaster.pos : board_[line.back()].pos;
        board_.scope().adopt(createFireProjectileEffect(board_.stage, *board_.layer(), blaster.pos, end));
    }
    board_.addEffect(effects::CENTER_FIRE_LASER, blaster.pos);

    // The list is destroyed from its end: the column's blaster goes last, the others go first.
    targets.insert(blaster.value() == VERTICAL_BLOWING_PIECE_VALUE ? targets.begin() : targets.end(),
                   blaster.index);
    for (const Index index : targets) board_[index].markDestroying();
    // The path is copied into the timer, because the local list is gone by the time it fires.
    zbt::ZBTTimer::startTimer(board_.scope(), LINE_BLAST_DELAY, [this, targets] {
        for (const Index index : targets | std::views::reverse) board_.hit(board_[index]);
        report(static_cast<int>(targets.size()));
    });
}

void SpecialPieces::activateWaveBlaster(Cell& wave, bool toLeft) {
    board_.stage.swipeAudio.playMatch3CrossDestroySound();
    const auto sweep = board_.addEffect(effects::BLOWING_PIECE_DESTROY, wave.pos);
    if (!toLeft) sweep->flipHorizontal();
    const float reach = board_.stage.zbt.getViewWidth() / (toLeft ? -1.5f : 1.5f);
    zbt::moveTo(board_.stage.zbt, *sweep,
                {wave.pos + Vec2{reach, 0}, WAVE_SWEEP_SPEED, 0, engine::Ease::EASE_OUT,
                 [&swept = *sweep] { swept.dispose(); }});

    int count = 0;
    int longestBand = 0;
    // Cells with the same place in their bands share a beat, so the bands are swept side by side.
    for (const Path& band : waveBands(wave.index, toLeft)) {
        int k = 0;
        for (const Index index : band) {
            board_[index].markDestroying();
            zbt::ZBTTimer::startTimer(board_.scope(), waveBeat(++k),
                                      [this, index] { board_.hit(board_[index]); });
        }
        count += k;
        longestBand = std::max(longestBand, k);
    }
    // Waits for the longest band, so that no shorter one is cut off: bands of 3, 5 and 4 cells
    // report 12, 0.25 s after beat 5.
    zbt::ZBTTimer::startTimer(board_.scope(), waveBeat(longestBand) + WAVE_REPORT_DELAY,
                              [this, count] { report(count); });
}

}  // namespace game
