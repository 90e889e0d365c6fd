#pragma once

#include <gmock/gmock.h>

#include "support/boards.hpp"
#include "support/player.hpp"

namespace game {

inline constexpr std::array ALL_MODES{GAME_MODE_ARCADE, GAME_MODE_GEM_COLLECTOR, GAME_MODE_SCORE_PANIC,
                                      GAME_MODE_TIME_ATTACK, GAME_MODE_MONSTER_FIGHT};

/// The whole game at its menu, for a player who needs no tutorial. It runs as iOS unless told otherwise,
/// so that the calls to outside services can be seen.
struct PlayedGame : testing::Test {
    using Harness = drive::Harness;
    using BoardPlan = support::BoardPlan;

    static constexpr double LOAD_SECONDS = 3;  ///< From Continue to the start of the countdown.

    explicit PlayedGame(host::Platform platform = host::Platform::IOS)
        : run({.platform = platform, .screen = {{768, 1024}}}) {
        support::becomeVeteran(run);
    }

    /// A board whose only chains are `support::snake(length)` and a spare one, with tiles that neither
    /// clears. The colour is 4 or 5, or the snake has neighbours of its own kind.
    static BoardPlan withSnake(int length, int color = 4) {
        BoardPlan plan = BoardPlan::playable().put(support::snake(length), {color});
        plan.at({6, 5}).isContainTile = plan.at({6, 4}).isContainTile = true;
        return plan;
    }

    /// Continues a made-up saved game, up to the moment its countdown starts.
    void resume(const LevelData& level, const BoardPlan& plan = withSnake(3), PointData points = {}) {
        run.app().gameData.saveGame(level.mode, points, level, plan.data);
        run.play(level.mode, Harness::CONTINUE);
        run.wait(LOAD_SECONDS);
        run.takeSounds();
        run.takeBridgeCalls();
    }

    void swipe(int length) { run.swipe(support::snake(length)); }

    /// Waits for the button, as a dialog's take no touch while it moves.
    void press(std::string_view image) {
        ASSERT_TRUE(run.waitUntil([&] { return run.findButton(image).has_value(); }, 2)) << image;
        run.tapButton(image);
    }

    void restart() {
        run.restart();
        run.waitForMenu();
    }

    Game& game() { return run.app().game; }
    drive::GameState now() const { return run.game().value(); }
    /// What each cell holds, row by row, tile and covers included.
    std::vector<int> values() const {
        std::vector<int> held;
        for (const drive::CellState& cell : now().board)
            held.insert(held.end(), {cell.value, int{cell.tile}, int{cell.lock}, int{cell.ice}});
        return held;
    }
    SavedGame saved(GameMode mode) { return run.app().gameData.loadGame(mode).value(); }
    float meter() { return game().gameBoard.progressMeter()->shownShare(); }
    bool shows(std::string_view text) const { return std::ranges::count(run.texts(), text) > 0; }

    [[nodiscard]] bool reachesLevel(int level, double seconds = 5) {
        return run.waitUntil([&] { return now().level == level; }, seconds);
    }

    /// How long the condition takes to hold; ten seconds at most.
    double secondsUntil(const std::function<bool()>& condition) {
        const double start = run.engine().time();
        EXPECT_TRUE(run.waitUntil(condition, 10));
        return run.engine().time() - start;
    }

    /// How often the effect has started since the sounds were last taken.
    long heard(const std::string& name) { return std::ranges::count(run.takeSounds(), name + ".wav"); }

    std::vector<std::string> calls() {
        std::vector<std::string> texts;
        for (const host::BridgeCall& call : run.takeBridgeCalls()) texts.push_back(call.text());
        return texts;
    }

    Harness run;
    support::Player player{run};
};

}  // namespace game
