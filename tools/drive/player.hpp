#pragma once

#include "drive/harness.hpp"
#include "game/board/board-rules.hpp"

namespace drive {

/// What a chain is worth to whoever is choosing one.
using ChainValue = std::function<int(const game::Path&)>;

/// The most valuable chain that a short search finds; empty if the board has none.
game::Path findChain(const GameState& state, const ChainValue& value);
/// The same, for the longest chain.
game::Path findChain(const GameState& state);

/// A bot that plays as a person does: it looks at the screen and touches it. It makes no random choice.
class Player {
public:
    explicit Player(Harness& harness) : harness_(harness) {}

    /// Plays chains while the board holds a few special pieces, so that they pile up and go off together.
    bool keepsPowerUps = false;

    /// Does the next sensible thing: a chain, a special piece, a tutorial step, closing a page, Retry, or
    /// a short wait.
    void act();
    /// On a board that takes touches: the tutorial's step, a special piece or a chain. False if it can't.
    bool play();
    /// Acts until the condition holds. False if it still doesn't after `seconds` of the game's time.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double seconds);
    [[nodiscard]] bool playToLevel(int level, double seconds);

    /// From the menu to a game whose countdown has begun, through its rules page and the tutorial.
    void start(game::GameMode mode, Harness::Start start = Harness::NEW);
    /// After a Continue from the chooser, until the continued level has started, touching nothing but the
    /// close button of a rules page.
    void awaitContinuedLevel();
    /// Answers the clock's question with Yes. The board must be ready.
    void switchZenMode();
    /// From a game to the menu, by the pause or the time-up dialog.
    void leave();

private:
    void move(const GameState& state);
    void followTutorial(const GameState& state);
    void dismiss();
    int worth(const GameState& state, const game::Path& chain) const;
    bool isPlayable() const;
    void require(bool isDone, const std::string& what) const;

    Harness& harness_;
};

}  // namespace drive
