#include "drive/monkey.hpp"

#include <map>
#include <numeric>

#include "drive/player.hpp"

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

void expect(bool holds, const char* complaint) {
    if (!holds) throw std::logic_error(complaint);
}

/// What must always hold, whatever the player does.
class Watch {
public:
    explicit Watch(Harness& harness) : harness_(harness) {}

    void afterStep() {
        const game::Game& game = harness_.app().game;
        const qv::Scene* current = game.stage.kit.sceneManager.getCurrentScene();
        const bool isOnTop = current && current == game.gameScenes.game.get();
        const bool isReady = game.swipeEngine.board().isBoardReady(true) && !harness_.paused();
        stepsStuck_ = isOnTop && !isReady ? stepsStuck_ + 1 : 0;
        expect(stepsStuck_ <= engine::stepsIn(15), "the board has not been ready for 15 s");
        if (isReady) checkPieces(game.swipeEngine.board());
        checkLevel(game.levelManager);
        checkGameOver(game, current);
    }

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
    std::size_t keptTextureBytes() const {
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

    static void checkPieces(const game::Board& board) {
        for (const game::Cell& cell : board.cells()) {
            expect(cell.piece() && cell.piece()->value == cell.value(), "a cell shows another piece");
            if (cell.isSelecting()) continue;  // it shakes
            const Vec2 off = cell.piece()->getPosition() - cell.pos;
            expect(std::abs(off.x) + std::abs(off.y) < 0.5f, "a piece is not in its cell");
        }
    }

    void checkLevel(const game::LevelManager& levels) {
        const int level = levels.getCurrentLevelNo();
        const bool isSameGame = level != 0 && level_ != 0 && !wasLost_;
        if (isSameGame && level != level_) {
            expect(level == level_ + 1 && wasWon_,
                   "the level changed without being won, or by more than one");
        }
        expect(!levels.isLevelCompleted() || !levels.isGameOver() || level == 0, "a level is won and lost");
        level_ = level;
        wasWon_ = levels.isLevelCompleted();
        wasLost_ = levels.isGameOver();
    }

    void checkGameOver(const game::Game& game, const qv::Scene* current) {
        const bool showsDialog = current && current == game.gameScenes.dialog.get();
        const bool isLost = game.levelManager.isGameOver() && game.gameHandler.isGameRunning();
        timeUpDialogs_ = isLost ? timeUpDialogs_ + (showsDialog && !showedDialog_) : 0;
        expect(timeUpDialogs_ <= 1, "a lost game brought a second dialog");
        showedDialog_ = showsDialog;
    }

    Harness& harness_;
    int stepsStuck_ = 0;
    int level_ = 0;
    bool wasWon_ = false;
    bool wasLost_ = false;
    int timeUpDialogs_ = 0;
    bool showedDialog_ = false;
    std::optional<Live> firstMenu_;
};

class Monkey {
public:
    Monkey(Harness& harness, std::uint64_t seed) : harness_(harness), random_(~seed) {}

    void run(double seconds) {
        int steps = 0;
        harness_.afterStep = [&] {
            ++steps;
            watch_.afterStep();
        };
        harness_.waitForMenu();
        visitMenu();
        while (steps < engine::stepsIn(seconds)) {
            // Calm spells reach the later levels and wild ones find the narrow moments.
            if (random_.range(1, 300) == 1) wildness_ = random_.range(2, 70);
            if (random_.percent() <= wildness_) {
                misbehave();
            } else {
                behave();
            }
            harness_.takeSounds();
            harness_.takeBridgeCalls();
        }
    }

private:
    static constexpr int FINGERS = 3;

    void behave() {
        if (random_.percent() <= 20) liftFingers();
        if (harness_.currentScene() == game::MENU_SCENE && !harness_.buttons().empty()) {
            const auto mode = static_cast<game::GameMode>(random_.range(0, game::GAME_MODE_COUNT - 1));
            harness_.step();  // so that the watch sees the gap between two games
            harness_.play(mode, random_.percent() <= 85 ? Harness::CONTINUE : Harness::NEW);
        }
        player_.act();
    }

    void misbehave() {
        static constexpr std::pair<int, void (Monkey::*)()> DEEDS[]{
            {200, &Monkey::touchSomehow}, {100, &Monkey::tapAnywhere}, {100, &Monkey::doubleTapAnywhere},
            {150, &Monkey::swipeBadly},   {80, &Monkey::tapAnyButton}, {40, &Monkey::pressTwoButtons},
            {40, &Monkey::pressBack},     {20, &Monkey::goAway},       {250, &Monkey::hesitate},
            {8, &Monkey::doze},           {6, &Monkey::visitMenu},     {6, &Monkey::restart},
        };
        int draw = random_.range(1, 1000);
        for (const auto& [weight, deed] : DEEDS) {
            if ((draw -= weight) <= 0) return (this->*deed)();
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

    void touchSomehow() {
        static constexpr std::array TOUCHES{&Harness::down, &Harness::move, &Harness::up, &Harness::cancel};
        const auto touch = *(TOUCHES.begin() + random_.range(0, TOUCHES.size() - 1));
        const Vec2 pos = anyPlace();
        (harness_.*touch)(pos, random_.range(0, FINGERS - 1));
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
        const int finger = random_.range(0, FINGERS - 1);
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
            expect(false, "the way back to the menu is shut");
        }
        if (harness_.game()) player_.leave();
        // Long enough for what a game leaves to fade, and for a page that opens by itself.
        for (int i = 0; i < 50; ++i) player_.act();
        if (isAtMenu()) watch_.atMenu();
    }

    bool isAtMenu() const {
        return harness_.currentScene() == game::MENU_SCENE && !harness_.buttons().empty();
    }

    void restart() {
        if (random_.percent() <= 50) harness_.closeWindow();
        harness_.restart();
        harness_.waitForMenu();
    }

    Harness& harness_;
    engine::Random random_;
    Player player_{harness_};
    Watch watch_{harness_};
    int wildness_ = 30;  ///< The percentage of deeds that are mischief.
};

}  // namespace

std::optional<MonkeyFailure> runMonkey(std::uint64_t seed, double seconds) {
    const DeviceChoice& device = DEVICES[seed % DEVICES.size()];
    Harness harness({.platform = device.platform, .screen = device.screen, .seed = seed},
                    {.log = [](std::string_view) {}});
    try {
        Monkey(harness, seed).run(seconds);
    } catch (const std::exception& error) {
        return MonkeyFailure{error.what(), device.options + (" --seed " + std::to_string(seed)),
                             harness.transcript()};
    }
    return std::nullopt;
}

}  // namespace drive
