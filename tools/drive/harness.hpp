#pragma once

#include "drive/state.hpp"
#include "drive/temporary-folder.hpp"
#include "drive/transcript.hpp"

namespace drive {

class Canvas;

/// A request that cannot be carried out now. The game is unharmed.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything there is to see, as the driver's `state` gives it.
struct State {
    std::vector<std::string> scenes;
    bool paused = false;
    std::vector<std::string> texts;
    std::vector<Button> buttons;
    std::vector<std::string> sounds;
    std::vector<std::string> music;
    std::vector<host::BridgeCall> bridgeCalls;
    Live live;
    std::optional<GameState> game;
};

/// One thing done to the game between two steps: a touch, one of the host's events, or a kill.
struct Input {
    enum Kind { DOWN, MOVE, UP, CANCEL, BACK, BACKGROUND, FOREGROUND, CLOSE, KILL };

    Kind kind = DOWN;
    Vec2 pos;        ///< Of a touch.
    int finger = 0;  ///< Of a touch.

    bool isTouch() const { return kind <= CANCEL; }
};

/// What a test may change beyond the command line's options.
struct Setup {
    game::BuildSettings settings = game::BuildSettings::ofThisBuild();
    int localHour = 12;
    /// A sprite of a frame that its atlas lacks throws; otherwise it is only logged.
    bool failOnMissingFrame = true;
    /// Takes the log's lines in place of `Harness::log`.
    std::function<void(std::string_view line)> log;
};

/// The real game with no window, on simulated time: for tests, the driver, the benchmark and the fuzzers.
/// The seed is 1 and the documents folder a fresh one, unless the options say otherwise. No renderer exists
/// before the first `frames` or `shot`. Positions are pixels of the device's screen, from the top left.
///
///     Harness run({.platform = host::Platform::IOS, .screen = {{640, 1136}}});
///     run.waitForMenu();
///     run.tapButton("play-button.png");
class Harness {
public:
    explicit Harness(host::Options options = {}, Setup setup = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    enum Who { SAME_PLAYER, NEW_PLAYER };
    /// Kills the game as a phone does, so that nothing it would save on the way out is saved, and starts it
    /// again on the same documents, with the same seed. A new player has no state yet: the tutorial and
    /// the rules pages come again, and the saved games and settings stay.
    void restart(Who who = SAME_PLAYER);
    const std::filesystem::path& documents() const { return documents_; }

    // These are replaced by a restart.
    host::Device& device() { return *device_; }
    engine::Engine& engine() { return device_->engine; }
    game::Application& app() { return device_->application; }
    host::StandIns& standIns() { return device_->standIns; }

    // Time.
    void step(int steps = 1);
    void wait(double seconds);
    /// Steps until the condition holds. False if it still doesn't after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Until the menu has unlocked its buttons and shown any question or reward screen that is due.
    void waitForMenu();
    /// Called around every step, whoever asks for it.
    std::function<void()> beforeStep;
    std::function<void()> afterStep;
    /// Called around every input, whoever makes it. A restart is the kill before a new start.
    std::function<void(const Input&)> beforeInput;
    std::function<void(const Input&)> afterInput;

    // Drawing, with the real renderer.
    /// Steps, and draws each step to completion.
    void frames(int count);
    /// The present frame, as a PNG of the screen's size.
    void shot(const std::filesystem::path& file);
    Canvas& canvas();

    // Single touches, delivered at once.
    void down(Vec2 pos, int finger = 0);
    void move(Vec2 pos, int finger = 0);
    void up(Vec2 pos, int finger = 0);
    void cancel(Vec2 pos, int finger = 0);

    // Whole gestures, with a step after each touch. One that starts within 0.3 s of the last, at the same
    // place, is a further tap of it.
    void tap(Vec2 pos);
    /// The first of `buttons()` with that image, or the one after `skip` of them. Refused if there is none.
    void tapButton(std::string_view image, int skip = 0);
    void swipe(std::span<const game::Index> cells);
    void doubleTap(game::Index cell);

    // The host's events.
    /// False if the game left the press to the host, which would quit.
    bool back();
    void background();
    void foreground();
    void closeWindow();

    enum Start { NEW, CONTINUE };
    /// What the mode chooser does, after closing whatever is open above the menu. With no game to continue
    /// it starts a new one. Refused away from the menu.
    void play(game::GameMode mode, Start start = NEW);

    // Looking. See `Inspector`.
    std::vector<std::string> scenes() const { return inspector().scenes(); }
    std::string currentScene() const;
    bool paused() const { return device_->application.game.gameHandler.isEnginePaused(); }
    std::vector<std::string> texts() const { return inspector().texts(); }
    std::vector<Button> buttons() const { return inspector().buttons(); }
    std::optional<Button> findButton(std::string_view image, int skip = 0) const;
    std::vector<std::string> music() const { return inspector().music(); }
    Live live() const { return inspector().live(); }
    std::optional<GameState> game() const { return inspector().game(); }
    /// Where a cell is drawn. Refused without a game.
    Vec2 cellPos(game::Index cell) const;
    const std::vector<std::string>& log() const { return log_; }

    /// The file names of the effects that started since they were last taken.
    std::vector<std::string> takeSounds();
    /// The calls to outside services since they were last taken; `BridgeCall::text` is handy to compare.
    std::vector<host::BridgeCall> takeBridgeCalls() { return std::exchange(bridgeCalls_, {}); }
    /// Takes the sounds and the calls too.
    State state();
    /// The commands that bring the driver, given the same options, to this very moment.
    std::string transcript() const { return transcript_.text(); }

private:
    void start();
    /// Ends the game and leaves its documents exactly as they were before it went.
    void kill() noexcept;
    /// Delivers it between the hooks.
    void input(const Input& input, const std::function<void()>& deliver);
    void touch(Input::Kind kind, const char* name, Vec2 pos, int finger);
    Inspector inspector() const { return Inspector(*device_); }
    Vec2 toGame(Vec2 pos) const { return inspector().toScreen().unapply(pos); }

    host::Options options_;
    Setup setup_;
    std::optional<TemporaryFolder> temporary_;
    std::filesystem::path documents_;
    std::vector<std::string> log_;
    std::vector<std::string> sounds_;
    std::vector<host::BridgeCall> bridgeCalls_;
    Transcript transcript_;
    std::unique_ptr<host::Device> device_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace drive
