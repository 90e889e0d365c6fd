#pragma once

#include "game/board/board-rules.hpp"
#include "game/hud/hud-canvas.hpp"

namespace game {

/// The five steps of the first game: each dims the screen but for a few lit spots and says one line.
class Tut {
public:
    enum Step { STEP_INIT, STEP_1, STEP_2, STEP_3, STEP_4, STEP_5 };
    static constexpr int maxStep = STEP_5;

    /// `indices` holds the lit cells of the first steps, each in path order.
    Tut(const Stage& stage, qv::Layer& boardLayer, qv::Layer& controlLayer, std::vector<Path> indices);

    int step = STEP_INIT;

    /// Shows the next step if none is on screen. False once there is no step left.
    bool start();
    /// Takes the step off the screen.
    void wait();
    /// Puts back the step that `wait` took off, when nothing moved the tutorial on.
    void showAgain();
    bool isShowing() const { return !waiting_ && step <= maxStep; }
    bool isMaxStep() const { return step == maxStep; }
    /// The lit cells of the next step that has none.
    void addInfo(Path cells) { indices_.push_back(std::move(cells)); }

    /// Whether a point of the board layer lies in a light.
    bool isValidTouch(Vec2 point) const;
    /// In the first three steps only a chain of all the lit cells counts.
    bool checkRequireCount(int count) const;
    void hideArrow() { showArrow(false); }
    void displayArrow() { showArrow(true); }

private:
    void showTutForCurrentStep();
    void createBg();
    void createGround(const qv::TextLabel& caption);
    void createPointer(const Path& cells);
    static void addShade(HudCanvas& canvas, const std::string& texture, Vec2 pos, Vec2 size, Color color,
                         engine::Blend blend, int priority);
    void addLight(HudCanvas& canvas, std::string_view texture, Vec2 pos, Vec2 size);
    void showArrow(bool shown);
    const Path* litCells() const;

    HudCanvas board_;
    HudCanvas control_;
    BoardGeometry geometry_;
    std::vector<Path> indices_;
    bool waiting_ = true;
    std::vector<Vec2> lights_;
    std::shared_ptr<qv::AtlasSprite> arrow_;
};

}  // namespace game
