/*
 * Draws the fixed surroundings of the board and keeps the score, level and mode name up to date.
 * The constructor builds the walls, the panel and the labels; the first `setGameMode` adds the
 * board's pattern, which depends on the mode. Numbers that grow too long for their place are
 * shrunk by `showScore` and `showLevel`, both through `setTextSize`. The level and mode labels
 * exist only if configured, so their updates test for them.
 */
#include "game/hud/hud-frame.hpp"

#include "zbt/utils.hpp"

namespace game {
namespace {

constexpr int CLOCK_BACKING_PRIORITY = 6;
constexpr int TEXT_PRIORITY = 8;

std::string_view boardPatternOf(GameMode mode) {
    switch (mode) {
        case GAME_MODE_ARCADE: return "background-arcade.png";
        case GAME_MODE_GEM_COLLECTOR: return "background-monster-day.png";
        case GAME_MODE_SCORE_PANIC: return "background-kid.png";
        // Takes in every mode not named above, the monster fight among them.
        default: return "background-timeattack.png";
    }
}

}  // namespace

HudFrame::HudFrame(const Stage& stage, qv::Layer& layer) : canvas_(stage, layer) {
    const HudLayout& layout = canvas_.layout;
    createMainBoard();
    scoreText_ = canvas_.label(
        {.pos = layout.at(on_frame::SCORE_TEXT_RIGHT_END) - Vec2{layout.SCORE_TEXT.box.x / 2, 0},
         .style = layout.SCORE_TEXT,
         .color = TEXT_SCORE_COLOR,
         .priority = TEXT_PRIORITY,
         .align = {qv::HAlign::RIGHT, qv::VAlign::CENTER}});
    if constexpr (GAME_LEVEL_TEXT_CONFIGURED) {
        const Vec2 pos = layout.at(on_frame::LEVEL_TEXT_POS);
        canvas_.sprite("level-bar.png", pos, BEHIND_FRAME_LAYER);
        levelText_ = canvas_.label({"LV: 1", pos, layout.LEVEL_TEXT, TEXT_LEVEL_COLOR, BEHIND_FRAME_LAYER});
    }
    if constexpr (GAME_MODE_TEXT_CONFIFURED) {
        gameModeText_ = canvas_.label({"", layout.at(on_frame::GAME_MODE_TEXT_POS), layout.GAME_MODE_TEXT,
                                       TEXT_GAME_MODE_COLOR, TEXT_PRIORITY});
    }
}

void HudFrame::createMainBoard() {
    const HudLayout& layout = canvas_.layout;
    for (const Vec2 side : {Vec2{-1, 1}, Vec2{1, 1}}) {
        // Multiplying by `side` mirrors only x, so one layout position serves both walls; the
        // right one is also flipped to face the other way.
        const auto wall = canvas_.sprite("wall.png", layout.COLUMN_POS * side, GAME_BOARD_LAYER);
        wall->setScale(layout.COLUMN_SCALE);
        if (side.x > 0) wall->flipHorizontal();
    }
    // The wall's right edge faces the board beside it; below it, its left edge does, with the outer rail
    // that a phone's screen leaves in sight.
    canvas_.sprite("wall.png", {0, layout.BOTTOM_BORDER_POS_Y}, GAME_BOARD_LAYER)->setRot(90);
    canvas_.sprite("hud.png", layout.at(on_frame::BOARD_HUD_POS), GAME_BOARD_LAYER, layout.BOARD_HUD_SCALE);
}

void HudFrame::setGameMode(GameMode mode) {
    if (gameModeText_) gameModeText_->setText(std::string(getGameModeName(mode)));
    // The frame outlives single games, so this can run many times; the pattern and the clock's
    // backing are created on the first call alone and do not pile up.
    if (boardPattern_) return;
    const HudLayout& layout = canvas_.layout;
    boardPattern_ = canvas_.sprite(boardPatternOf(mode), layout.at(on_frame::BOARD_PATTERN_POS),
                                   BEHIND_FRAME_LAYER, layout.BOARD_HUD_SCALE);
    canvas_.sprite("clock-1.png", layout.CLOCK_POS, CLOCK_BACKING_PRIORITY, layout.BOARD_HUD_SCALE);
}

void HudFrame::showScore(int score) {
    const HudLayout& layout = canvas_.layout;
    scoreText_->setText(zbt::commaVvalue(score));
    // Back to full size before measuring. Otherwise a score that follows a shrunken one would be
    // measured small and could never grow again.
    setTextSize(*scoreText_, layout.SCORE_TEXT.size);
    // A long score shrinks to fit the well, as a long level number does its bar; letters scale evenly, so one
    // measure tells how much.
    const float room =
        layout.at(on_frame::SCORE_TEXT_RIGHT_END).x - layout.at(on_frame::SCORE_TEXT_LEFT_END).x;
    // Bounds are multiplied by the label's scale to compare with `room`. A label without bounds
    // counts as width 0 and is left at full size.
    const float width =
        scoreText_->getStringBounds().value_or(engine::Rect{}).size().x * scoreText_->getScl().x;
    // With room for 200, a score 250 wide at size 40 is set to 40 * 200 / 250 = 32.
    if (width > room) setTextSize(*scoreText_, layout.SCORE_TEXT.size * room / width);
}

void HudFrame::showLevel(int level) {
    if (!levelText_) return;
    // Steps by digit count: level 7 keeps the full size, 42 gets 0.9, 350 gets 0.75, and 1000 or
    // more 0.65. Each call starts from the layout's size, so shrinking does not add up.
    const float shrink = level < 10 ? 1 : level < 100 ? 0.9f : level < 1000 ? 0.75f : 0.65f;
    setTextSize(*levelText_, canvas_.layout.LEVEL_TEXT.size * shrink);
    levelText_->setText("LV: " + std::to_string(level));
}

/// The labels are drawn at the graphics pack's resolution: see `qv::TextLabel::fixScale`.
void HudFrame::setTextSize(qv::TextLabel& label, float size) const {
    // Dividing cancels the pack's scale: at a scale of 0.5, a size of 40 is passed on as 80.
    label.setTextSize(size / canvas_.stage.zbt.GLOBAL_SCALE_X);
}

}  // namespace game
