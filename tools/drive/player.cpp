/*
 * Plays the game through a Harness. Each act looks at the current scene, makes one move on a ready
 * board or presses a button on whatever covers it, and then lets a little game time pass. Chains
 * come from a bounded depth-first search that keeps the path a value function rates highest. The
 * longer calls repeat act or wait on the harness until a condition holds or a time limit passes,
 * and most of them throw a Refusal when it passes. A move rests on a state fetched anew from the
 * harness, so no board is remembered between moves.
 */
#include "drive/player.hpp"

namespace drive {
namespace {

using game::Index;
using game::Path;

constexpr double GLANCE = 0.1;  ///< Seconds between two looks at a screen with nothing to do.
constexpr double PATIENCE = 60;
constexpr int PATHS_PER_START = 40;  ///< A large region has millions of paths, and any long one will do.

bool isChainable(const CellState& cell) {
    return game::isColorValue(cell.value) && !cell.ice;
}

// Borrows the state and the value function, so both must outlive the search. best and bestValue
// carry over from one start cell to the next, while pathsLeft is refilled for each.
struct ChainSearch {
    const GameState& state;
    const ChainValue& value;
    Path path;
    Path best;
    int bestValue = 0;
    int pathsLeft = 0;

    // Adds the cell, tries its neighbours and takes the cell off again, so path is left as it was
    // found. Prefixes count as paths too: a chain of MATCH_PIECES is considered before it is made
    // longer. Once pathsLeft is down to 0, the recursion only unwinds.
    void visit(Index cell) {
        path.push_back(cell);
        if (std::ssize(path) >= game::MATCH_PIECES) consider();
        for (const game::Direction direction : game::DIRECTIONS) {
            const auto next = cell.getNeighbor(direction);
            if (pathsLeft > 0 && next && continues(*next)) visit(*next);
        }
        path.pop_back();
    }

    bool continues(Index next) const {
        return isChainable(state.board[next]) && state.board[next].value == state.board[path.front()].value &&
               std::ranges::find(path, next) == path.end();
    }

    void consider() {
        --pathsLeft;
        // The first path is taken whatever its value, since a value may be negative: a chain worth
        // -3 would never beat the initial 0. Among equals the earliest stays.
        if (const int found = value(path); best.empty() || found > bestValue) {
            best = path;
            bestValue = found;
        }
    }
};

/// More would leave too few colours for a chain, and the board would be shuffled again and again.
constexpr int KEPT_POWER_UPS = 4;

std::optional<Index> findSpecialPiece(const GameState& state) {
    const auto found = std::ranges::find_if(
        game::ALL_INDEXES, [&](Index index) { return game::isSpecialValue(state.board[index].value); });
    return found == game::ALL_INDEXES.end() ? std::nullopt : std::optional(*found);
}

/// A tile is worth most. Next best is a piece near one, whose going changes what lies around the tile.
int tileWorth(const GameState& state, Index cell) {
    if (state.board[cell].tile) return 50;
    const auto hasTile = [&](game::Direction direction) {
        const auto neighbor = cell.getNeighbor(direction);
        return neighbor && state.board[*neighbor].tile;
    };
    // A cell with no tile but two tiled neighbours is worth 1 + 4 * 2 = 9, and one with none
    // nearby still counts 1, so length decides between chains far from tiles.
    return 1 + 4 * static_cast<int>(std::ranges::count_if(game::DIRECTIONS, hasTile));
}

}  // namespace

Path findChain(const GameState& state, const ChainValue& value) {
    ChainSearch search{state, value};
    for (const Index start : game::ALL_INDEXES) {
        // A fresh budget for each start keeps one large region from using up the search before
        // other colours are tried. The result is empty only if the board has no chain.
        search.pathsLeft = PATHS_PER_START;
        if (isChainable(state.board[start])) search.visit(start);
    }
    return search.best;
}

Path findChain(const GameState& state) {
    return findChain(state, [](const Path& chain) { return static_cast<int>(chain.size()); });
}

void Player::act() {
    const std::string scene = harness_.currentScene();
    if (scene != game::GAME_SCENE) {
        // The menu is left alone, as starting a game is up to the caller.
        if (scene != game::MENU_SCENE) dismiss();
    } else {
        (void)play();
    }
    // Time passes on every branch, so playUntil nears its deadline even when there was nothing to
    // do.
    harness_.wait(GLANCE);
}

// True says that the board was ready, not that a piece moved: followTutorial does nothing in
// STEP_INIT, and findChain may come back empty.
bool Player::play() {
    const auto state = harness_.game();
    if (!state || !state->boardReady) return false;
    if (harness_.app().game.swipeEngine.isShowingFirstTutorial()) {
        followTutorial(*state);
    } else {
        move(*state);
    }
    return true;
}

void Player::move(const GameState& state) {
    const auto isSpecial = [&](Index index) { return game::isSpecialValue(state.board[index].value); };
    // Four special pieces are kept; with a fifth on the board, the first one found is set off.
    const bool keeps = keepsPowerUps && std::ranges::count_if(game::ALL_INDEXES, isSpecial) <= KEPT_POWER_UPS;
    if (const auto special = findSpecialPiece(state); special && !keeps) {
        harness_.wait(0.4);  // or the first tap might count as a second one of the last touch
        return harness_.doubleTap(*special);
    }
    harness_.swipe(findChain(state, [&](const Path& chain) { return worth(state, chain); }));
}

int Player::worth(const GameState& state, const Path& chain) const {
    using Fight = game::MonsterFightManager;
    const int color = state.board[chain.front()].value;
    const int length = static_cast<int>(chain.size());
    switch (state.mode) {
        case game::GAME_MODE_ARCADE: {
            int sum = 0;
            for (const Index cell : chain) sum += tileWorth(state, cell);
            return sum;
        }
        case game::GAME_MODE_GEM_COLLECTOR:
            // The added 1 keeps colours that are no longer needed above 0. Four pieces of a colour
            // with 3 left to collect give 4 * (1 + 3) = 16, and with none left 4.
            return length * (1 + harness_.app().game.collectibleItemManager.getRemainedItem(color));
        case game::GAME_MODE_MONSTER_FIGHT:
            // Five pieces give -5 for a penalty colour, 5 for an attack colour and 10 for any
            // other. A penalty chain is thus made only when the search finds nothing else, and
            // then a short one is preferred.
            return Fight::isPenaltyValue(color) ? -length : Fight::isAttackValue(color) ? length : 2 * length;
        default: return length;
    }
}

void Player::followTutorial(const GameState& state) {
    using game::Tut;
    if (state.tutorialStep == Tut::STEP_INIT) return;
    harness_.wait(0.4);
    if (state.tutorialStep <= Tut::STEP_2) {
        // Step values count from 1 and the chains from 0, so a step of 2 takes the chain at index
        // 1; at() throws if there is none.
        harness_.swipe(game::tutorialChains().at(static_cast<std::size_t>(state.tutorialStep - 1)).path);
    } else if (const auto bomb = findSpecialPiece(state); bomb && state.tutorialStep == Tut::STEP_3) {
        harness_.doubleTap(*bomb);
    } else {
        // STEP_3 also comes here while the board shows no special piece to double-tap.
        harness_.tap(state.board[{3, 3}].pos);
    }
}

void Player::dismiss() {
    // The order matters where several buttons show: retry goes before close, and close before no.
    // One call presses one button, so a stack of dialogs takes several.
    for (const char* image : {"retry-button.png", "close-button.png", "no-button.png"}) {
        if (const auto button = harness_.findButton(image)) return harness_.tap(button->pos);
    }
    if (const auto buttons = harness_.buttons(); !buttons.empty()) harness_.tap(buttons.front().pos);
}

bool Player::playUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = harness_.engine().time() + seconds;
    // The condition is asked before the deadline, so success in the last act still counts, and a
    // limit of 0 seconds merely tests it.
    while (!condition()) {
        if (harness_.engine().time() >= deadline) return false;
        act();
    }
    return true;
}

bool Player::playToLevel(int level, double seconds) {
    return playUntil([&] { return harness_.app().game.levelManager.getCurrentLevelNo() >= level; }, seconds);
}

bool Player::isPlayable() const {
    const auto state = harness_.game();
    // Leaving out the tutorial makes start play through it, since playUntil goes on acting until
    // this holds.
    return state && state->boardReady && !harness_.app().game.swipeEngine.isShowingFirstTutorial();
}

void Player::start(game::GameMode mode, Harness::Start start) {
    constexpr double LEVEL_START = 1.6;  // the board takes touches this long before the countdown begins
    harness_.play(mode, start);
    require(playUntil([this] { return isPlayable(); }, PATIENCE), "start a game");
    harness_.wait(LEVEL_START);
    // The board may have become busy or covered during the wait, so it is asked again; if it is
    // still playable, no move is made.
    require(playUntil([this] { return isPlayable(); }, PATIENCE), "start a game");
}

/// It goes on a while after its board takes touches, also when a board saved without a move has been shuffled
/// first, or as its rules page closes.
void Player::awaitContinuedLevel() {
    constexpr double LEVEL_START_DELAY = 1.5;
    const game::Game& game = harness_.app().game;
    const auto isReadyOrHeld = [&] {
        return harness_.currentScene() == game::HELP_SCENE ||
               (harness_.game() && game.swipeEngine.isStateReady() && !harness_.paused());
    };
    // A level that never gets ready is no Refusal here: the call just returns.
    if (!harness_.waitUntil(isReadyOrHeld, PATIENCE)) return;
    if (harness_.currentScene() == game::HELP_SCENE) {
        const auto canClose = [this] { return harness_.findButton("close-button.png").has_value(); };
        require(harness_.waitUntil(canClose, PATIENCE), "close the rules page");
        harness_.tapButton("close-button.png");
    } else {
        harness_.wait(LEVEL_START_DELAY);
        harness_.step();
    }
}

void Player::switchZenMode() {
    harness_.tapButton("clock.png");
    require(
        harness_.waitUntil([this] { return harness_.findButton("yes-button.png").has_value(); }, PATIENCE),
        "reach the Zen question");
    harness_.tapButton("yes-button.png");
}

void Player::leave() {
    const double deadline = harness_.engine().time() + PATIENCE;
    while (harness_.scenes().front() != game::MENU_SCENE) {
        require(harness_.engine().time() < deadline, "leave the game");
        // Leaving takes several rounds: a playable board gets the pause button, and a later round
        // finds the menu button in the dialog. Until either is possible, act() plays on or
        // dismisses what is in the way.
        if (harness_.currentScene() == game::DIALOG_SCENE && harness_.findButton("menu-button.png")) {
            harness_.tapButton("menu-button.png");
        } else if (isPlayable()) {
            harness_.tapButton("pause-button.png");
        } else {
            act();
        }
        harness_.wait(0.5);
    }
    harness_.waitForMenu();
}

// The text completes "the player cannot", so it has to begin with a bare verb, as "leave the game"
// does.
void Player::require(bool isDone, const std::string& what) const {
    if (!isDone) throw Refusal("the player cannot " + what + "; it sees " + harness_.currentScene());
}

}  // namespace drive
