#include "drive/watch.hpp"

#include <map>
#include <numeric>

#include "drive/shown.hpp"
#include "qv/display/sprite.hpp"

namespace drive {
namespace {

using game::Index;
using game::Tut;

/// More than any hand has: every finger that may be down is one of these.
constexpr int FINGERS = 10;

[[noreturn]] void fail(const std::string& complaint) {
    throw std::logic_error(complaint);
}

void expect(bool holds, const std::string& complaint) {
    if (!holds) fail(complaint);
}

const game::Game& gameOf(Harness& harness) {
    return harness.app().game;
}

/// The scene of the entry is open and on top.
bool isOnTop(Harness& harness, const game::GameScenes::Entry& scene) {
    const qv::Scene* current = gameOf(harness).stage.kit.sceneManager.getCurrentScene();
    return current && current == scene.get();
}

/// The game scene is on top, and its game runs.
bool isPlaying(Harness& harness) {
    const game::Game& game = gameOf(harness);
    return isOnTop(harness, game.gameScenes.game) && game.gameHandler.isGameRunning();
}

bool isAnyFingerDown(Harness& harness) {
    for (int finger = 0; finger < FINGERS; ++finger) {
        if (harness.engine().input.isDown(finger)) return true;
    }
    return false;
}

/// The cell whose middle the touch is nearest, within a third of the way to the next one. A touch goes where
/// the monkey saw a cell drawn, and the screen may have shaken since.
std::optional<Index> cellAt(Harness& harness, Vec2 pos) {
    const auto state = harness.game();
    if (!state) return std::nullopt;
    const auto distance = [&](Index index) {
        const Vec2 off = state->board[index].pos - pos;
        return std::hypot(off.x, off.y);
    };
    const Index nearest = std::ranges::min(game::ALL_INDEXES, {}, distance);
    const Vec2 step = state->board[{1, 0}].pos - state->board[{0, 0}].pos;
    const float pitch = std::hypot(step.x, step.y);
    return distance(nearest) < pitch / 3 ? std::optional(nearest) : std::nullopt;
}

int cellsSelecting(Harness& harness) {
    return static_cast<int>(
        std::ranges::count_if(gameOf(harness).swipeEngine.board().cells(), &game::Cell::isSelecting));
}

std::string fingerName(int finger) {
    return "finger " + std::to_string(finger);
}

struct TutorialView {
    bool runs = false;
    int step = Tut::STEP_INIT;
    bool shows = false;  ///< The step is on the screen.
};

TutorialView tutorialOf(Harness& harness) {
    const Tut* tut = gameOf(harness).swipeEngine.tutHandler();
    return tut ? TutorialView{true, tut->step, tut->isShowing()} : TutorialView{};
}

// What was checked from the start.

/// Within 15 s the board is ready again, something shows above it, or a shuffle begins another pass.
class ReadyAgain final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        const game::Game& game = gameOf(harness_);
        const game::Board& board = game.swipeEngine.board();
        const bool isReady = board.isBoardReady(true) && !harness_.paused();
        // A shuffle goes on until an arrangement offers a move, however many passes that takes: each new pass
        // is the board moving on.
        const bool passes = board.state() == game::ENGINE_STATE_SHUFFLE_BOARD &&
                            std::exchange(lastState_, board.state()) != game::ENGINE_STATE_SHUFFLE_BOARD;
        lastState_ = board.state();
        const bool waits = isOnTop(harness_, game.gameScenes.game) && !isReady && !passes;
        stepsStuck_ = waits ? stepsStuck_ + 1 : 0;
        if (stepsStuck_ <= engine::stepsIn(15)) return;
        stepsStuck_ = 0;  // once told, it is told again only after as long again
        fail("the board has not been ready for 15 s");
    }

private:
    int stepsStuck_ = 0;
    game::EngineState lastState_ = game::ENGINE_STATE_INIT;
};

/// Every piece at rest on a ready board is drawn in its cell.
class PiecesInTheirCells final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        const game::Board& board = gameOf(harness_).swipeEngine.board();
        if (!board.isBoardReady(true) || harness_.paused()) return;
        for (const game::Cell& cell : board.cells()) {
            expect(cell.piece() && cell.piece()->value == cell.value(), "a cell shows another piece");
            if (cell.isSelecting()) continue;  // it shakes
            const Vec2 off = cell.piece()->getPosition() - cell.pos;
            expect(std::abs(off.x) + std::abs(off.y) < 0.5f, "a piece is not in its cell");
        }
    }
};

/// A level goes up once, by one, and only when it is won; no level is won and lost.
class LevelsGoUpByOne final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        const game::LevelManager& levels = gameOf(harness_).levelManager;
        const int level = levels.getCurrentLevelNo();
        const bool isSameGame = level != 0 && level_ != 0 && !wasLost_;
        const bool goesUpByOne = !isSameGame || level == level_ || (level == level_ + 1 && wasWon_);
        level_ = level;
        wasWon_ = levels.isLevelCompleted();
        wasLost_ = levels.isGameOver();
        expect(goesUpByOne, "the level changed without being won, or by more than one");
        expect(!wasWon_ || !wasLost_ || level == 0, "a level is won and lost");
    }

private:
    int level_ = 0;
    bool wasWon_ = false;
    bool wasLost_ = false;
};

/// A lost game brings one dialog.
class OneTimeUpDialog final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        const game::Game& game = gameOf(harness_);
        const bool showsDialog = isOnTop(harness_, game.gameScenes.dialog);
        const bool isLost = game.levelManager.isGameOver() && game.gameHandler.isGameRunning();
        timeUpDialogs_ = isLost ? timeUpDialogs_ + (showsDialog && !showedDialog_) : 0;
        showedDialog_ = showsDialog;
        expect(timeUpDialogs_ <= 1, "a lost game brought a second dialog");
    }

private:
    int timeUpDialogs_ = 0;
    bool showedDialog_ = false;
};

}  // namespace

/// Back at the menu, no more is alive than at first.
class NothingLeftAtTheMenu final : public Concern {
public:
    using Concern::Concern;

    void atMenu() {
        Live live = harness_.live();
        live.textureBytes -= keptTextureBytes();
        const Live first = firstMenu_.value_or(live);
        firstMenu_ = first;
        expect(live.props == first.props, "the menu has other props than at first");
        expect(live.actions == first.actions, "the menu has other actions than at first");
        expect(live.textureBytes == first.textureBytes, "the menu has other textures than at first");
    }

private:
    /// Some pictures stay loaded once they have been used, on purpose: one copy of each is no leak.
    std::size_t keptTextureBytes() {
        std::vector<std::string_view> kept{"/game-asset-vexo", "/dialog-asset-vexo", "/particles/"};
        for (const game::SheetEntry* sheet : game::sheets::SHARED) kept.push_back(sheet->texture);
        std::map<std::string, std::size_t> bytes;
        for (const auto& texture : harness_.engine().textures.living()) {
            const std::string file = texture->file;
            if (std::ranges::any_of(kept,
                                    [&](std::string_view name) { return file.find(name) != file.npos; })) {
                bytes[file] = 4 * static_cast<std::size_t>(texture->width * texture->height);
            }
        }
        return std::accumulate(bytes.begin(), bytes.end(), std::size_t{},
                               [](std::size_t sum, const auto& entry) { return sum + entry.second; });
    }

    std::optional<Live> firstMenu_;
};

/// A Continue of a game that was killed right after the game saved it shows what the screen showed at the
/// kill: the level, the total score, the time on the clock, Zen mode and the counts of the mode's goal.
///
/// The game saves a running game as it goes to the background (on the phones) or its window closes, while
/// the pause dialog is open, and as Zen mode is switched. A kill while a level's first board is held by the
/// mode's rules page is not compared: the page's board was never saved. What the game deliberately does on
/// a Continue is allowed for:
/// - a power-up still at work (a seeker's bolts in flight, a blaster or a colour blend before its report)
///   comes back unspent, with what the screen showed just before it went off, but the clock and Zen mode of
///   the kill; it is counted among its kind, since a continued board without a move is shuffled first;
/// - a level already won is played again: "Rorod Edovi" counts its target and points from nothing,
///   "Deruzed Azezadi" lays one tile to clear, the other modes keep the counts that were met;
/// - a level whose board is still to come (a new game's first, or the next after a level-up) starts with
///   its whole goal, whatever the cleared board showed;
/// - a game that had run out of time starts anew at the level it had reached: no score, fresh counts, and
///   the level's whole time;
/// - the save holds whole seconds, so the clock may show up to 1 s more; Zen mode holds the level's whole
///   time; "Time Attack" has no Zen mode;
/// - freeze, the fight's power, banners, the background and the music are not kept.
class Continuity final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        savedJustNow_.clear();
        if (powerUp_ && hasReported(*powerUp_)) powerUp_.reset();
        // However it starts, by the chooser's buttons or by Retry, a game of the mode replaces its save.
        const game::Game& game = gameOf(harness_);
        const bool runs = game.gameHandler.isGameRunning();
        if (runs && !wasRunning_) {
            const game::GameMode mode = game.levelManager.getGameMode();
            auto expected = expected_.extract(mode);
            starting_ =
                expected ? std::optional(std::pair(mode, std::move(expected.mapped()))) : std::nullopt;
        }
        wasRunning_ = runs;
    }

    void beforeInput(const Input& input) override {
        if (input.kind == Input::KILL) return killed();
        savedJustNow_.clear();
        const game::Game& game = gameOf(harness_);
        wasPaused_ = harness_.paused();
        zenBefore_ =
            game.gameHandler.isGameRunning() ? std::optional(game.levelManager.isInZenMode()) : std::nullopt;
        armed_ = input.kind == Input::DOWN ? powerUpUnder(input.pos) : std::nullopt;
    }

    void afterInput(const Input& input) override {
        const game::Game& game = gameOf(harness_);
        if (!wasPaused_ && harness_.paused())
            pausedBy_ = input.kind == Input::BACK ? "the back button" : "the pause button";
        switch (input.kind) {
            case Input::KILL:
                powerUp_.reset();
                wasRunning_ = false;
                break;
            case Input::BACKGROUND:
                if (game.stage.zbt.isMobile()) savedJustNow_ = "right after the background";
                break;
            case Input::CLOSE: savedJustNow_ = "right after the window closed"; break;
            case Input::UP:
                if (zenBefore_ && game.gameHandler.isGameRunning() &&
                    game.levelManager.isInZenMode() != *zenBefore_) {
                    savedJustNow_ = "right after Zen mode was switched";
                }
                break;
            case Input::DOWN:
                // Bombs and the freeze report at once; the others are at work until their report.
                if (armed_ && !game.swipeEngine.board().isBoardReady(false) && !hasReported(*armed_)) {
                    powerUp_ = armed_;
                }
                break;
            default: break;
        }
    }

    bool expects(game::GameMode mode) const {
        return expected_.contains(mode) || (starting_ && starting_->first == mode);
    }

    void started(game::GameMode mode, Harness::Start start) {
        auto starting = std::exchange(starting_, std::nullopt);
        if (auto expected = expected_.extract(mode)) starting = std::pair(mode, std::move(expected.mapped()));
        if (!starting || starting->first != mode || start == Harness::NEW) return;
        const Expectation& expectation = starting->second;
        std::string differences;
        for (const Outcome& outcome : expectation.outcomes) {
            const std::string found = differencesFrom(outcome);
            if (found.empty()) return;
            if (differences.empty()) differences = found;
        }
        throw std::logic_error("a Continue after a kill " + expectation.moment +
                               expectation.outcomes.front().what() +
                               " shows other than the screen did: " + differences);
    }

private:
    struct PowerUp {
        Shown before;  ///< Just before it went off.
        Index cell;
        int value = 0;
        int copies = 0;  ///< Power-ups of its kind on the board then, itself included.
    };

    static int copiesOf(const game::Board& board, int value) {
        return static_cast<int>(std::ranges::count(board.cells(), value, &game::Cell::value));
    }

    struct Outcome {
        Shown shown;
        bool isLevelWon = false;
        bool isBoardToCome = false;  ///< A new game's first, or the next level's.
        bool isTimeUp = false;
        std::optional<PowerUp> powerUp;  ///< Back in its cell.

        std::string what() const {
            if (isTimeUp) return ", with the time up,";
            if (powerUp) return ", with a power-up at work,";
            if (isLevelWon) return ", with the level won,";
            return isBoardToCome ? ", with the level's board to come," : "";
        }
    };

    struct Expectation {
        std::string moment;
        std::vector<Outcome> outcomes;  ///< Either will do.
    };

    /// A double tap here would set off a power-up that works a while before its report.
    std::optional<PowerUp> powerUpUnder(Vec2 pos) {
        const auto state = harness_.game();
        const auto cell = cellAt(harness_, pos);
        if (!state || !state->boardReady || !cell) return std::nullopt;
        const int value = state->board[*cell].value;
        const bool works = game::isSpecialValue(value) && value != game::BOMB_PIECE_VALUE &&
                           value != game::FREEZE_TIME_PIECE_VALUE;
        const int copies = copiesOf(gameOf(harness_).swipeEngine.board(), value);
        return works ? std::optional(PowerUp{shownNow(harness_), *cell, value, copies}) : std::nullopt;
    }

    /// Its report scores, unless the game is over, which ends what it was doing.
    bool hasReported(const PowerUp& powerUp) {
        const game::Game& game = gameOf(harness_);
        return !game.gameHandler.isGameRunning() || game.levelManager.isGameOver() ||
               game.scoreManager.getScore() != powerUp.before.score;
    }

    bool showsRulesPage() { return gameOf(harness_).gameScenes.help.get() && !showsPauseDialog(harness_); }

    void killed() {
        const game::Game& game = gameOf(harness_);
        if (!game.gameHandler.isGameRunning() || !game.gameScenes.game.get()) return;
        const game::GameMode mode = game.levelManager.getGameMode();
        expected_.erase(mode);
        const std::string moment = !savedJustNow_.empty() ? savedJustNow_
                                   : showsPauseDialog(harness_)
                                       ? "while the pause dialog that " + pausedBy_ + " opened was open"
                                       : "";
        if (moment.empty() || showsRulesPage()) return;

        const Shown now = shownNow(harness_);
        Expectation& expectation = expected_[mode];
        expectation.moment = moment;
        if (game.levelManager.isGameOver()) {
            expectation.outcomes.push_back({.shown = now, .isTimeUp = true});
            return;
        }
        if (powerUp_) {
            Outcome unspent{.shown = powerUp_->before, .powerUp = powerUp_};
            unspent.shown.time = now.time;
            unspent.shown.zen = now.zen;
            expectation.outcomes.push_back(unspent);
        }
        // A power-up may have won the level before its report.
        if (!powerUp_ || game.levelManager.isLevelCompleted()) {
            const game::EngineState board = game.swipeEngine.board().state();
            const bool isWon = game.levelManager.isLevelCompleted();
            expectation.outcomes.push_back(
                {.shown = now,
                 .isLevelWon = isWon,
                 .isBoardToCome = !isWon && (board == game::ENGINE_STATE_INIT ||
                                             board == game::ENGINE_STATE_PRE_LEVEL_UP)});
        }
    }

    /// What the continued game should show, had the outcome come about.
    Shown expectedOf(const Outcome& outcome) {
        const game::Game& game = gameOf(harness_);
        const game::GameMode mode = game.levelManager.getGameMode();
        Shown expected = outcome.shown;
        if (outcome.isTimeUp) {
            expected = {.level = outcome.shown.level, .counts = freshCounts(harness_)};
            expected.time = game::getTimeLimitForLevel(mode, expected.level);
        }
        if (!game.levelManager.allowsZenMode()) expected.zen = false;
        if (expected.zen) expected.time = game::getTimeLimitForLevel(mode, expected.level);
        if (outcome.isLevelWon && mode == game::GAME_MODE_SCORE_PANIC)
            expected.counts = freshCounts(harness_);
        if (outcome.isLevelWon && mode == game::GAME_MODE_ARCADE) expected.counts.at(0).value = 1;
        if (outcome.isBoardToCome) expected.counts = freshCounts(harness_);
        return expected;
    }

    std::string differencesFrom(const Outcome& outcome) {
        const Shown expected = expectedOf(outcome);
        const Shown found = shownNow(harness_);
        std::string differences;
        const auto compare = [&](const std::string& what, int wanted, int got) {
            if (got == wanted) return;
            differences += (differences.empty() ? "" : "; ") + what + " is " + std::to_string(got) +
                           ", not " + std::to_string(wanted);
        };
        compare("the level", expected.level, found.level);
        compare("the score", expected.score, found.score);
        // The save holds whole seconds, so the clock may show up to one more.
        const bool keepsTime = found.time == expected.time || found.time == expected.time + 1;
        compare("the time left", expected.time, keepsTime ? expected.time : found.time);
        compare("Zen mode (1 for on)", expected.zen, found.zen);
        for (std::size_t i = 0; i < expected.counts.size() && i < found.counts.size(); ++i) {
            compare(found.counts[i].name, expected.counts[i].value, found.counts[i].value);
        }
        // A continued board without a move is shuffled first, which may take the power-up elsewhere.
        if (const auto& powerUp = outcome.powerUp) {
            compare("the count of power-ups " + std::to_string(powerUp->value) +
                        ", one of them at work in (" + std::to_string(powerUp->cell.row) + ", " +
                        std::to_string(powerUp->cell.col) + "),",
                    powerUp->copies, copiesOf(gameOf(harness_).swipeEngine.board(), powerUp->value));
        }
        return differences;
    }

    std::string savedJustNow_;  ///< How, if the game has been saved since the last step.
    bool wasPaused_ = false;
    std::string pausedBy_;
    std::optional<bool> zenBefore_;
    std::optional<PowerUp> armed_;
    std::optional<PowerUp> powerUp_;  ///< At work.
    std::map<game::GameMode, Expectation> expected_;
    bool wasRunning_ = false;
    std::optional<std::pair<game::GameMode, Expectation>> starting_;  ///< Of the game that began last.
};

namespace {

/// While the tutorial runs, a step shows within a few seconds whenever no finger is down and the game runs,
/// unless the board is busy: it has to come back after a pause, a cancel or a lift that the pause took.
class TutorialNeverStranded final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        const TutorialView tutorial = tutorialOf(harness_);
        hasShownLate_ = tutorial.runs && (hasShownLate_ || (tutorial.shows && tutorial.step >= Tut::STEP_4));
        const bool isIdle = tutorial.runs && !tutorial.shows && isPlaying(harness_) && !harness_.paused() &&
                            !isAnyFingerDown(harness_) && !isBusy();
        stepsIdle_ = isIdle ? stepsIdle_ + 1 : 0;
        // A level starts its step 1.5 s after its board is ready, even in mid-tutorial after a level-up. The
        // fourth and fifth steps only go while a finger is down, and come back at once.
        const double patience = hasShownLate_ ? 0.5 : 3;
        if (stepsIdle_ <= engine::stepsIn(patience)) return;
        stepsIdle_ = 0;
        fail("the tutorial is stranded: no step shows for " + std::to_string(patience).substr(0, 3) +
             " s, though no finger is down, the game runs and the board is idle");
    }

private:
    /// Pieces falling or growing in, or a destruction under way.
    bool isBusy() {
        const game::Board& board = gameOf(harness_).swipeEngine.board();
        return !board.isBoardReady(true) || std::ranges::any_of(board.cells(), [](const game::Cell& cell) {
            return cell.piece() && cell.piece()->isGrowing();
        });
    }

    bool hasShownLate_ = false;  ///< The fourth or fifth step has shown.
    int stepsIdle_ = 0;
};

/// The tutorial moves on from its fourth step only at the lift of the finger whose touch-down took the step
/// off the screen, and its last step, the Zen hint, stays until a touch-down after it showed. The second
/// touch-down of a double tap takes no step off, so the finger of a touch-down made on the step owns it too.
class TutorialFollowsItsFinger final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        const TutorialView before = last_;
        const bool hadShown = hasShown_;
        const TutorialView now = tutorialOf(harness_);
        const bool hintWentUntouched = seen(now);
        expect(!movesOn(hadShown, before, now),
               "the tutorial moved on from step " + std::to_string(before.step) +
                   (now.runs ? " to step " + std::to_string(now.step) : " to its end") +
                   " with no lift, as the game went on");
        expect(!hintWentUntouched, HINT_WENT);
    }

    void beforeInput(const Input& input) override {
        // A lift or a cancel of a finger that is not down never reaches the game.
        isDelivered_ = input.kind == Input::DOWN || harness_.engine().input.isDown(input.finger);
    }

    void afterInput(const Input& input) override {
        if (input.kind == Input::KILL) {
            owner_.reset();
            last_ = {};
            hasShown_ = hintShows_ = false;
            return;
        }
        const TutorialView before = last_;
        const bool hadShown = hasShown_;
        const TutorialView after = tutorialOf(harness_);
        const std::optional<int> owner = owner_;
        const bool isOwnLift = input.kind == Input::UP && isDelivered_ && owner == input.finger;
        if (input.isTouch() && isDelivered_) owns(input);
        const bool hintWentUntouched = seen(after);
        if (movesOn(hadShown, before, after) && !isOwnLift) {
            const std::string touch = input.kind == Input::UP ? "a lift of " + fingerName(input.finger)
                                                              : "an input that was no lift";
            fail(touch + (after.runs ? " showed step " + std::to_string(after.step) : " ended the tutorial") +
                 ", but " + (owner ? "the touch-down of " + fingerName(*owner) : "no touch-down") +
                 " had taken step " + std::to_string(before.step) + " off the screen");
        }
        expect(!hintWentUntouched, HINT_WENT);
    }

private:
    /// The first step shows as the level starts, and so does the Zen hint when it comes alone: at a lift
    /// that closes the rules page, maybe. Only a step that has shown can move on.
    bool movesOn(bool hadShown, const TutorialView& before, const TutorialView& after) {
        if (!hadShown || !before.runs || before.step < Tut::STEP_4) return false;
        // A game that ends takes its tutorial with it.
        return after.runs ? after.step > before.step : gameOf(harness_).gameHandler.isGameRunning();
    }

    void owns(const Input& input) {
        const bool isOnTheStep = last_.shows && last_.step >= Tut::STEP_4;
        if (input.kind == Input::DOWN && isOnTheStep) owner_ = input.finger;
        if (input.kind == Input::DOWN && isOnTheStep && last_.step == Tut::maxStep) hintTouched_ = true;
        const bool ends = input.kind == Input::UP || input.kind == Input::CANCEL;
        if (ends && owner_ == input.finger) owner_.reset();
    }

    /// Whether the Zen hint has just gone without a touch-down.
    bool seen(const TutorialView& now) {
        hasShown_ = now.runs && (hasShown_ || now.shows);
        const bool shows = now.runs && now.shows && now.step == Tut::maxStep;
        if (shows && !hintShows_) hintTouched_ = false;
        const bool goes = std::exchange(hintShows_, shows) && !shows;
        last_ = now;
        return goes && !hintTouched_ && gameOf(harness_).gameHandler.isGameRunning();
    }

    static constexpr const char* HINT_WENT = "the Zen hint left the screen before any touch-down";

    TutorialView last_;  ///< As of the last step or input.
    bool isDelivered_ = false;
    bool hasShown_ = false;     ///< A step has been on the screen since the tutorial began.
    std::optional<int> owner_;  ///< The finger whose touch-down was made on the step.
    bool hintShows_ = false;
    bool hintTouched_ = false;
};

/// In the first three steps of the tutorial, a cancel of a finger other than the one swiping leaves the
/// arrow off the swipe in progress.
class ArrowStaysOffTheSwipe final : public Concern {
public:
    using Concern::Concern;

    void beforeInput(const Input& /*input*/) override {
        selectingBefore_ = cellsSelecting(harness_);
        arrowBefore_ = showsArrow();
    }

    void afterInput(const Input& input) override {
        if (!input.isTouch()) return swiper_.reset();
        const bool grew = cellsSelecting(harness_) > selectingBefore_;
        if ((input.kind == Input::DOWN || input.kind == Input::MOVE) && grew) swiper_ = input.finger;
        if (input.kind == Input::UP || cellsSelecting(harness_) == 0) swiper_.reset();
        if (input.kind != Input::CANCEL || !swiper_) return;
        if (*swiper_ == input.finger) return swiper_.reset();

        const TutorialView tutorial = tutorialOf(harness_);
        const bool isSwiping = harness_.engine().input.isDown(*swiper_) && tutorial.runs && tutorial.shows &&
                               tutorial.step <= Tut::STEP_3;
        expect(!isSwiping || arrowBefore_ || !showsArrow(),
               "a cancel of " + fingerName(input.finger) + " put the arrow of step " +
                   std::to_string(tutorial.step) + " back over the swipe of " + fingerName(*swiper_));
    }

private:
    bool showsArrow() {
        const qv::Layer* layer = gameOf(harness_).swipeEngine.board().layer();
        if (!layer || !gameOf(harness_).swipeEngine.tutHandler()) return false;
        return std::ranges::any_of(layer->props(), [](const auto& prop) {
            const auto* sprite = dynamic_cast<const qv::AtlasSprite*>(prop.get());
            return sprite && sprite->getVisible() &&
                   (sprite->frameName == "TUTORIAL-ARROW.png" ||
                    sprite->frameName == "TUTORIAL-ARROW-1.png" || sprite->frameName == "touch-hand.png");
        });
    }

    int selectingBefore_ = 0;
    bool arrowBefore_ = false;
    std::optional<int> swiper_;  ///< The finger that chains.
};

/// A good swipe that starts away from a chain left ringed by a cancelled touch, on a ready board outside
/// the tutorial and before time-up, starts a chain of its own: it plays the select sound and scores.
class OwnChainAfterACancel final : public Concern {
public:
    using Concern::Concern;

    void afterStep() override {
        if (swipe_ && !isOpenForPlay()) swipe_.reset();
    }

    void beforeInput(const Input& input) override {
        const bool continues = input.isTouch() && swipe_ && input.finger == swipe_->finger &&
                               input.kind != Input::DOWN && isOpenForPlay();
        if (!continues) swipe_.reset();
        ring_ = input.kind == Input::DOWN ? ringed() : game::Path{};
        startsAway_ = input.kind == Input::DOWN && startsAwayFromARing(input.pos, ring_);
        if (startsAway_) harness_.takeSounds();  // so that only the touch's own are heard
        if (input.kind == Input::DOWN) lastDown_ = harness_.engine().time();
    }

    void afterInput(const Input& input) override {
        if (startsAway_) return begin(input);
        if (!swipe_) return;
        if (input.kind == Input::MOVE) return extend(input.pos);
        const Swipe swipe = *std::exchange(swipe_, std::nullopt);
        if (input.kind == Input::UP && std::ssize(swipe.path) >= game::MATCH_PIECES) judge(swipe);
    }

private:
    struct Swipe {
        int finger = 0;
        game::Path ring;  ///< As the swipe began.
        game::Path path;
        int score = 0;
        bool soundsSelected = false;
        int unlocked = 0;  ///< As the pieces joined: a chain's hit takes a lock off and leaves its piece.
    };

    bool isOpenForPlay() {
        const auto state = harness_.game();
        const game::Game& game = gameOf(harness_);
        return state && state->boardReady && !game.swipeEngine.tutHandler() &&
               !game.levelManager.isGameOver() && !game.levelManager.isLevelCompleted();
    }

    game::Path ringed() {
        game::Path cells;
        for (const game::Cell& cell : gameOf(harness_).swipeEngine.board().cells()) {
            if (cell.isSelecting()) cells.push_back(cell.index);
        }
        return cells;
    }

    /// Of a colour, free of ice, and neither in the ring nor beside it, through which the swipe would go on
    /// with the ring.
    bool isChainable(Index index, const game::Path& ring) {
        const game::Cell& cell = gameOf(harness_).swipeEngine.board()[index];
        const auto isNear = [&](Index ringed) { return ringed == index || ringed.isNeighbor(index); };
        return game::isColorValue(cell.value()) && !cell.isContainFrozenPiece() &&
               std::ranges::none_of(ring, isNear);
    }

    /// The touch would not be a second tap, which sets off a power-up instead.
    bool startsAwayFromARing(Vec2 pos, const game::Path& ring) {
        constexpr double TAP_SECONDS = 0.35;
        if (harness_.engine().time() - lastDown_ < TAP_SECONDS || isAnyFingerDown(harness_)) return false;
        if (ring.empty() || !isOpenForPlay()) return false;
        const auto cell = cellAt(harness_, pos);
        return cell && isChainable(*cell, ring);
    }

    void begin(const Input& input) {
        const auto sounds = harness_.takeSounds();
        const bool selected = std::ranges::any_of(
            sounds, [](const std::string& sound) { return sound.starts_with("select-piece"); });
        const Index cell = *cellAt(harness_, input.pos);
        swipe_ = Swipe{input.finger, ring_,           {cell}, gameOf(harness_).scoreManager.getScore(),
                       selected,     isUnlocked(cell)};
    }

    bool isUnlocked(Index cell) const {
        return !gameOf(harness_).swipeEngine.board()[cell].isContainLockedPiece();
    }

    void extend(Vec2 pos) {
        const auto cell = cellAt(harness_, pos);
        const game::Board& board = gameOf(harness_).swipeEngine.board();
        const game::Path& path = swipe_->path;
        if (cell && *cell == path.back()) return;
        const bool extends = cell && cell->isNeighbor(path.back()) && isChainable(*cell, swipe_->ring) &&
                             board[*cell].value() == board[path.front()].value() &&
                             std::ranges::find(path, *cell) == path.end();
        if (extends) {
            swipe_->path.push_back(*cell);
            swipe_->unlocked += isUnlocked(*cell);
        } else {
            swipe_.reset();
        }
    }

    void judge(const Swipe& swipe) {
        const game::Game& game = gameOf(harness_);
        const std::string what = "a swipe of " + std::to_string(swipe.path.size()) +
                                 " pieces that started away from a chain left ringed by a cancelled touch";
        expect(swipe.soundsSelected, what + " played no select sound");
        // Locked pieces count for nothing; the points manager gives the others ten each, or more.
        const int points = game.scoreManager.getScore() - swipe.score;
        expect(game.levelManager.isGameOver() || points >= game::SCORE_PER_PIECE * swipe.unlocked,
               what + " scored " + std::to_string(points) + " points, not its " +
                   std::to_string(game::SCORE_PER_PIECE * swipe.unlocked));
    }

    std::optional<Swipe> swipe_;
    game::Path ring_;  ///< Before a touch-down.
    bool startsAway_ = false;
    double lastDown_ = -1;
};

}  // namespace

Watch::Watch(Harness& harness) {
    concerns_.push_back(std::make_unique<ReadyAgain>(harness));
    concerns_.push_back(std::make_unique<PiecesInTheirCells>(harness));
    concerns_.push_back(std::make_unique<LevelsGoUpByOne>(harness));
    concerns_.push_back(std::make_unique<OneTimeUpDialog>(harness));
    concerns_.push_back(std::make_unique<TutorialNeverStranded>(harness));
    concerns_.push_back(std::make_unique<TutorialFollowsItsFinger>(harness));
    concerns_.push_back(std::make_unique<ArrowStaysOffTheSwipe>(harness));
    concerns_.push_back(std::make_unique<OwnChainAfterACancel>(harness));
    menu_ = static_cast<NothingLeftAtTheMenu*>(
        concerns_.emplace_back(std::make_unique<NothingLeftAtTheMenu>(harness)).get());
    continuity_ =
        static_cast<Continuity*>(concerns_.emplace_back(std::make_unique<Continuity>(harness)).get());
    harness.beforeInput = [this](const Input& input) { each(&Concern::beforeInput, input); };
    harness.afterInput = [this](const Input& input) { each(&Concern::afterInput, input); };
}

/// Each concern sees everything, even after another has complained.
template <class... Args>
void Watch::each(void (Concern::*sees)(Args...), const auto&... args) {
    std::exception_ptr complaint;
    for (const auto& concern : concerns_) {
        try {
            (concern.get()->*sees)(args...);
        } catch (const std::logic_error&) {
            if (!complaint) complaint = std::current_exception();
        }
    }
    if (complaint) std::rethrow_exception(complaint);
}

void Watch::afterStep() {
    each(&Concern::afterStep);
}

void Watch::atMenu() {
    menu_->atMenu();
}

bool Watch::expectsContinue(game::GameMode mode) const {
    return continuity_->expects(mode);
}

void Watch::started(game::GameMode mode, Harness::Start start) {
    continuity_->started(mode, start);
}

bool showsPauseDialog(const Harness& harness) {
    return harness.paused() && std::ranges::count(harness.texts(), "Game Paused") > 0;
}

}  // namespace drive
