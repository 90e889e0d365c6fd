#include "drive/monkey.hpp"

#include <set>

#include "drive/player.hpp"
#include "drive/watch.hpp"

namespace drive {
namespace {

struct DeviceChoice {
    const char* options;
    host::Platform platform;
    std::optional<zbt::PixelSize> screen;
};

const std::array<DeviceChoice, 5> DEVICES{{
    {"--platform desktop", host::Platform::DESKTOP},
    {"--platform android --screen 720x1280", host::Platform::ANDROID, {{720, 1280}}},
    {"--platform ios --screen 640x1136", host::Platform::IOS, {{640, 1136}}},
    {"--platform android --screen 480x800", host::Platform::ANDROID, {{480, 800}}},
    {"--platform ios --screen 1536x2048", host::Platform::IOS, {{1536, 2048}}},
}};

class Monkey {
public:
    /// Told of each failure, the run goes on if it answers true.
    using OnFailure = std::function<bool(const std::exception& error)>;

    Monkey(Harness& harness, std::uint64_t seed) : harness_(harness), random_(~seed) {}

    void run(double seconds, const OnFailure& onFailure) {
        int steps = 0;
        harness_.afterStep = [&] {
            ++steps;
            watch_.afterStep();
        };
        harness_.waitForMenu();
        visitMenu();
        while (steps < engine::stepsIn(seconds)) {
            try {
                act();
            } catch (const std::exception& error) {
                if (!onFailure(error)) return;
            }
        }
    }

private:
    static constexpr int FINGERS = 3;

    void act() {
        // Calm spells reach the later levels and wild ones find the narrow moments. In some, the player
        // keeps the special pieces, which then go off in chain reactions.
        if (random_.range(1, 300) == 1) {
            wildness_ = random_.range(2, 70);
            player_.keepsPowerUps = random_.percent() <= 25;
        }
        if (random_.percent() <= wildness_) {
            misbehave();
        } else {
            behave();
        }
        harness_.takeSounds();
        harness_.takeBridgeCalls();
    }

    void behave() {
        if (random_.percent() <= 20) liftFingers();
        if (harness_.currentScene() == game::MENU_SCENE && !harness_.buttons().empty()) {
            const auto mode = static_cast<game::GameMode>(random_.range(0, game::GAME_MODE_COUNT - 1));
            play(mode, random_.percent() <= 85 ? Harness::CONTINUE : Harness::NEW);
        }
        player_.act();
    }

    struct Deed {
        int weight;
        int inTutorial;  ///< Its weight while the tutorial runs, whose steps have windows of their own.
        void (Monkey::*deed)();
    };

    void misbehave() {
        static constexpr Deed DEEDS[]{
            {200, 200, &Monkey::touchSomehow},
            {100, 100, &Monkey::tapAnywhere},
            {100, 100, &Monkey::doubleTapAnywhere},
            {150, 150, &Monkey::swipeBadly},
            {80, 80, &Monkey::tapAnyButton},
            {40, 40, &Monkey::pressTwoButtons},
            {40, 40, &Monkey::pressBack},
            {20, 20, &Monkey::goAway},
            {250, 250, &Monkey::hesitate},
            {8, 0, &Monkey::doze},
            {6, 6, &Monkey::visitMenu},
            {20, 20, &Monkey::kill},
            {50, 300, &Monkey::touchAsTheGameStops},
            {50, 100, &Monkey::stopRightAfterAPlay},
            {30, 150, &Monkey::touchWithTwoFingers},
            {30, 0, &Monkey::swipeAfterACancel},
            {10, 0, &Monkey::killAsALevelIsWon},
        };
        const bool isInTutorial = harness_.app().game.swipeEngine.isShowingFirstTutorial();
        const auto weightOf = [&](const Deed& deed) { return isInTutorial ? deed.inTutorial : deed.weight; };
        int total = 0;
        for (const Deed& deed : DEEDS) total += weightOf(deed);
        int draw = random_.range(1, total);
        for (const Deed& deed : DEEDS) {
            if ((draw -= weightOf(deed)) <= 0) return (this->*deed.deed)();
        }
    }

    Vec2 anyPlace() {
        if (const auto state = harness_.game(); state && random_.percent() <= 75) {
            return state
                ->board[{random_.range(0, game::BOARD_ROWS - 1), random_.range(0, game::BOARD_COLS - 1)}]
                .pos;
        }
        const Vec2 size = harness_.device().screenSize();
        return {random_.real(-10, size.x + 10), random_.real(-10, size.y + 10)};
    }

    Vec2 anyButton() {
        const auto buttons = harness_.buttons();
        if (buttons.empty()) return anyPlace();
        return (buttons.begin() + random_.range(0, static_cast<int>(buttons.size()) - 1))->pos;
    }

    int anyFinger() { return random_.range(0, FINGERS - 1); }

    /// Mostly within a few steps, now and then as late as `most`.
    int fewSteps(int most) { return random_.range(0, random_.range(0, most)); }

    /// What the mode chooser does. A Continue that must bring back a killed game is left alone until its
    /// level has started, and then compared.
    void play(game::GameMode mode, Harness::Start start) {
        harness_.step();  // so that the watch sees the gap between two games
        harness_.play(mode, start);
        if (start == Harness::CONTINUE && watch_.expectsContinue(mode)) player_.awaitContinuedLevel();
        watch_.started(mode, start);
    }

    void touchSomehow() {
        static constexpr std::array TOUCHES{&Harness::down, &Harness::move, &Harness::up, &Harness::cancel};
        const auto touch = *(TOUCHES.begin() + random_.range(0, TOUCHES.size() - 1));
        const Vec2 pos = anyPlace();
        (harness_.*touch)(pos, anyFinger());
    }

    void liftFingers() {
        for (int finger = 0; finger < FINGERS; ++finger) harness_.cancel({}, finger);
    }

    void tapAnywhere() { harness_.tap(anyPlace()); }
    void tapAnyButton() { harness_.tap(anyButton()); }

    void doubleTapAnywhere() {
        const Vec2 pos = anyPlace();
        harness_.tap(pos);
        harness_.tap(pos);
    }

    /// A good chain, made with any finger, and then held while something else happens.
    void swipeBadly() {
        const auto state = harness_.game();
        const game::Path chain = state ? findChain(*state) : game::Path{};
        if (chain.empty()) return;
        const int finger = anyFinger();
        harness_.down(state->board[chain.front()].pos, finger);
        for (const game::Index cell : chain) harness_.move(state->board[cell].pos, finger);
        misbehave();
        if (random_.percent() <= 80) harness_.up(state->board[chain.back()].pos, finger);
    }

    void pressTwoButtons() {
        const std::array places{anyButton(), anyButton()};
        harness_.down(places[0], 0);
        harness_.down(places[1], 1);
        harness_.step(random_.range(0, 2));
        harness_.up(places[0], 0);
        harness_.step(random_.range(0, 2));
        harness_.up(places[1], 1);
    }

    /// Two fingers down anywhere, lifted in either order.
    void touchWithTwoFingers() {
        const int first = anyFinger();
        const int second = (first + 1) % FINGERS;
        const std::array places{anyPlace(), anyPlace()};
        harness_.down(places[0], first);
        harness_.step(fewSteps(10));
        harness_.down(places[1], second);
        harness_.step(fewSteps(10));
        const bool firstLiftsFirst = random_.percent() <= 50;
        harness_.up(places[firstLiftsFirst ? 0 : 1], firstLiftsFirst ? first : second);
        harness_.step(fewSteps(10));
        harness_.up(places[firstLiftsFirst ? 1 : 0], firstLiftsFirst ? second : first);
    }

    void pressBack() { harness_.back(); }

    void goAway() {
        harness_.background();
        harness_.foreground();
    }

    void hesitate() { harness_.step(random_.range(1, 40)); }

    /// Until the countdown is about to end, so that what comes next meets the time-out.
    void doze() {
        const int secondsLeft = random_.range(0, 2);
        const game::TimerManager& timer = harness_.app().game.levelTimer;
        (void)harness_.waitUntil([&] { return timer.getRemainingTime() <= secondsLeft; }, 120);
    }

    void visitMenu() {
        liftFingers();
        if (!harness_.game() && !player_.playUntil([this] { return isAtMenu() || harness_.game(); }, 30)) {
            throw std::logic_error("the way back to the menu is shut");
        }
        if (harness_.game()) player_.leave();
        // Long enough for what a game leaves to fade, and for a page that opens by itself.
        for (int i = 0; i < 50; ++i) player_.act();
        if (isAtMenu()) watch_.atMenu();
    }

    bool isAtMenu() const {
        return harness_.currentScene() == game::MENU_SCENE && !harness_.buttons().empty();
    }

    // The game stops: it pauses, or goes to the background.

    enum class Stop { BACK, BACKGROUND, PAUSE_BUTTON };

    Stop anyStop() { return static_cast<Stop>(random_.range(0, 2)); }

    /// The press that makes it so: the back button, the background, or the pause button's lift.
    void stop(Stop how, int finger) {
        switch (how) {
            case Stop::BACK: harness_.back(); break;
            case Stop::BACKGROUND: harness_.background(); break;
            case Stop::PAUSE_BUTTON:
                if (const auto button = harness_.findButton("pause-button.png"))
                    harness_.up(button->pos, finger);
                break;
        }
    }

    /// What comes before it: the pause button's touch-down.
    void prepare(Stop how, int finger) {
        if (how != Stop::PAUSE_BUTTON) return;
        if (const auto button = harness_.findButton("pause-button.png")) {
            harness_.down(button->pos, finger);
            harness_.step(random_.range(1, 3));
        }
    }

    void resume(Stop how) {
        if (how == Stop::BACKGROUND) harness_.foreground();
    }

    /// A lift, a cancel or another finger's touch-down in the very step in which the game stops.
    void touchAsTheGameStops() {
        const int finger = anyFinger();
        const int second = (finger + 1) % FINGERS;
        const int third = (finger + 2) % FINGERS;
        const Vec2 place = anyPlace();
        if (random_.percent() <= 75) {
            harness_.down(place, finger);
            harness_.step(fewSteps(20));
        }
        const Stop how = anyStop();
        prepare(how, third);
        const int touch = random_.range(0, 2);
        const auto doTouch = [&] {
            if (touch == 0) return harness_.up(place, finger);
            if (touch == 1) return harness_.cancel(place, finger);
            harness_.down(anyPlace(), second);
        };
        const bool touchesFirst = random_.percent() <= 50;
        if (touchesFirst) doTouch();
        stop(how, third);
        if (!touchesFirst) doTouch();
        harness_.step(fewSteps(5));
        resume(how);
    }

    /// A chain or a power-up, and the game stops while its pieces fly or it works, now and then to be
    /// killed there.
    void stopRightAfterAPlay() {
        if (!player_.play()) return;
        harness_.step(fewSteps(50));
        const Stop how = anyStop();
        const int finger = anyFinger();
        prepare(how, finger);
        stop(how, finger);
        if (random_.percent() <= 40) {
            if (how != Stop::BACKGROUND) awaitPauseDialog();
            return killNow();
        }
        harness_.step(fewSteps(30));
        resume(how);
    }

    /// A chain begun and cancelled, as by a call, and then a good swipe away from it.
    void swipeAfterACancel() {
        auto state = harness_.game();
        const game::Path chain = state && state->boardReady ? findChain(*state) : game::Path{};
        if (chain.empty()) return;
        const int finger = anyFinger();
        const auto held = static_cast<std::size_t>(random_.range(1, static_cast<int>(chain.size())));
        harness_.down(state->board[chain.front()].pos, finger);
        for (const game::Index cell : std::span(chain).first(held)) {
            harness_.step();
            harness_.move(state->board[cell].pos, finger);
        }
        harness_.cancel(state->board[chain[held - 1]].pos, finger);
        harness_.step(fewSteps(40));
        state = harness_.game();
        if (!state || !state->boardReady) return;
        const game::Board& board = harness_.app().game.swipeEngine.board();
        const auto isRingedOrNear = [&](game::Index index) {
            return board[index].isSelecting() ||
                   std::ranges::any_of(game::DIRECTIONS, [&](game::Direction direction) {
                       const auto next = index.getNeighbor(direction);
                       return next && board[*next].isSelecting();
                   });
        };
        const game::Path away = findChain(*state, [&](const game::Path& path) {
            return std::ranges::any_of(path, isRingedOrNear) ? -1 : static_cast<int>(path.size());
        });
        if (away.empty() || std::ranges::any_of(away, isRingedOrNear)) return;
        harness_.wait(0.4);  // or the first touch might count as a second tap of the last
        harness_.swipe(away);
    }

    /// As a phone kills an app, often right after the game was saved: as it went to the background or its
    /// window closed, while the pause dialog is open, or as Zen mode was switched. Now and then the player
    /// is a new one. A game of a mode that was killed just after a save is mostly continued at once.
    void kill() {
        const int moment = random_.percent();
        if (moment <= 15) {
            harness_.closeWindow();
        } else if (moment <= 40) {
            harness_.background();
        } else if (moment <= 70) {
            pauseAndWait();
        } else if (moment <= 85) {
            switchZenMode();
        }
        killNow();
    }

    void killNow() {
        const auto state = harness_.game();
        const bool isPlaying = state && harness_.app().game.gameHandler.isGameRunning();
        harness_.restart(random_.percent() <= 20 ? Harness::NEW_PLAYER : Harness::SAME_PLAYER);
        harness_.waitForMenu();
        if (isPlaying && watch_.expectsContinue(state->mode) && random_.percent() <= 85) {
            play(state->mode, Harness::CONTINUE);
        }
    }

    /// Plays until a level is won, keeping the special pieces but for two bombs side by side, which go off
    /// together; then the game goes to the background and is killed before the next level is under way.
    void killAsALevelIsWon() {
        const game::LevelManager& levels = harness_.app().game.levelManager;
        const double deadline = harness_.engine().time() + 60;
        const bool kept = std::exchange(player_.keepsPowerUps, true);
        while (harness_.game() && !levels.isLevelCompleted() && harness_.engine().time() < deadline) {
            if (const auto bomb = bombBesideABomb()) {
                harness_.wait(0.4);  // or the first tap might count as a second one of the last touch
                harness_.doubleTap(*bomb);
            } else {
                player_.act();
            }
        }
        player_.keepsPowerUps = kept;
        if (!harness_.game() || !levels.isLevelCompleted()) return;
        harness_.step(fewSteps(60));
        harness_.background();
        killNow();
    }

    std::optional<game::Index> bombBesideABomb() {
        const auto state = harness_.game();
        if (!state || !state->boardReady) return std::nullopt;
        const auto isBomb = [&](game::Index index) {
            return state->board[index].value == game::BOMB_PIECE_VALUE;
        };
        const auto found = std::ranges::find_if(game::ALL_INDEXES, [&](game::Index index) {
            return isBomb(index) && std::ranges::any_of(game::DIRECTIONS, [&](game::Direction direction) {
                       const auto next = index.getNeighbor(direction);
                       return next && isBomb(*next);
                   });
        });
        return found == game::ALL_INDEXES.end() ? std::nullopt : std::optional(*found);
    }

    /// By the pause button or the back button.
    void pauseAndWait() {
        const auto button = harness_.findButton("pause-button.png");
        if (button && random_.percent() <= 50) {
            harness_.tap(button->pos);
        } else {
            harness_.back();
        }
        awaitPauseDialog();
    }

    /// If the game pauses, until its dialog has been open a while.
    void awaitPauseDialog() {
        if (!harness_.paused()) return;
        (void)harness_.waitUntil([this] { return showsPauseDialog(harness_); }, 1);
        harness_.step(fewSteps(30));
    }

    /// Through the clock's question, to the very moment of the answer.
    void switchZenMode() {
        const auto clock = harness_.findButton("clock.png");
        if (!clock) return;
        harness_.tap(clock->pos);
        if (!harness_.waitUntil([this] { return harness_.findButton("yes-button.png").has_value(); }, 1))
            return;
        const Vec2 yes = harness_.findButton("yes-button.png")->pos;
        harness_.down(yes);
        harness_.step();
        harness_.up(yes);
    }

    Harness& harness_;
    engine::Random random_;
    Player player_{harness_};
    Watch watch_{harness_};
    int wildness_ = 30;  ///< The percentage of deeds that are mischief.
};

}  // namespace

std::vector<MonkeyFailure> runMonkey(std::uint64_t seed, double seconds, int kinds) {
    const DeviceChoice& device = DEVICES[seed % DEVICES.size()];
    Harness harness({.platform = device.platform, .screen = device.screen, .seed = seed},
                    {.log = [](std::string_view) {}});
    std::vector<MonkeyFailure> failures;
    std::set<std::string> kindsFound;
    const auto onFailure = [&](const std::exception& error) {
        // A kind is said before any colon, and its numbers differ from one failure to the next.
        std::string kind = error.what();
        kind = kind.substr(0, kind.find(':'));
        std::erase_if(kind, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (kindsFound.insert(kind).second) {
            failures.push_back(
                {error.what(), device.options + (" --seed " + std::to_string(seed)), harness.transcript()});
        }
        return std::ssize(failures) < kinds;
    };
    try {
        Monkey(harness, seed).run(seconds, onFailure);
    } catch (const std::exception& error) {
        (void)onFailure(error);  // before the first deed
    }
    return failures;
}

std::optional<MonkeyFailure> runMonkey(std::uint64_t seed, double seconds) {
    auto failures = runMonkey(seed, seconds, 1);
    return failures.empty() ? std::nullopt : std::optional(std::move(failures.front()));
}

}  // namespace drive
