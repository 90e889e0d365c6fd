/*
 * Runs the game on a simulated device and lets a caller step it, touch it and look at it. start()
 * builds the device and hooks up the callbacks that collect sounds and bridge calls; kill() takes
 * it down and puts the documents back. Waits, gestures and frames all advance through step(), and
 * touches and host events all pass through input(), so the caller's hooks see them. Commands go
 * into the transcript before they are carried out.
 */
#include "drive/harness.hpp"

#include <fstream>
#include <map>

#include "drive/canvas.hpp"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// The contents of every file in a folder, by its path within it.
std::map<fs::path, std::string> readFiles(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty map instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // Paths are kept relative to the folder, so that writeFiles can join them to it again.
        files[entry.path().lexically_relative(folder)].assign(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

/// Leaves the folder with those files only.
void writeFiles(const fs::path& folder, const std::map<fs::path, std::string>& files) {
    std::error_code error;
    std::vector<fs::path> entries;
    // Listed in full before anything is removed, since it is unspecified whether a running
    // directory iterator notices removals.
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
    for (const fs::path& entry : entries) fs::remove_all(entry, error);
    for (const auto& [name, contents] : files) {
        fs::create_directories((folder / name).parent_path(), error);
        std::ofstream(folder / name, std::ios::binary) << contents;
    }
}

}  // namespace

// The members are initialised in the order they are declared: options_ and temporary_ must come
// before documents_, which reads the one and may fill the other. A temporary folder is made only
// if the options name none.
Harness::Harness(host::Options options, Setup setup)
    : options_(std::move(options)),
      setup_(std::move(setup)),
      documents_(options_.documents ? *options_.documents : temporary_.emplace().path()) {
    // Must be set before start(), which passes it to the engine. It captures this, so a harness
    // must stay where it was built.
    if (!setup_.log) setup_.log = [this](std::string_view line) { log_.emplace_back(line); };
    start();
}

Harness::~Harness() {
    kill();
}

void Harness::restart(Who who) {
    transcript_.command(who == NEW_PLAYER ? "restart new-player" : "restart");
    const Input killing{.kind = Input::KILL};
    if (beforeInput) beforeInput(killing);
    // Done before kill(), whose snapshot of the documents would otherwise miss the cleared state.
    if (who == NEW_PLAYER) app().gameData.saveState({});
    kill();
    start();
    // By now the old device is gone, so this hook sees the new game, while beforeInput saw the old
    // one.
    if (afterInput) afterInput(killing);
}

/// Whatever the game's teardown saves, a dialog's volumes or a running game, a phone's kill never lets it
/// save: the documents are read before the game goes and written back afterwards.
void Harness::kill() noexcept {
    const auto files = readFiles(documents_);
    // The canvas draws from the device's engine, so it has to go first.
    canvas_.reset();
    device_.reset();
    writeFiles(documents_, files);
}

void Harness::start() {
    // What the previous game played and called is dropped here, while the log and the transcript
    // carry on across restarts.
    sounds_.clear();
    bridgeCalls_.clear();
    device_ = std::make_unique<host::Device>(options_,
                                             engine::Environment{
                                                 .assetDirectory = host::findAssets(),
                                                 .documentDirectory = documents_,
                                                 .seed = options_.seed.value_or(1),
                                                 .localHour = [this] { return setup_.localHour; },
                                                 .log = setup_.log,
                                             },
                                             setup_.settings);

    // The callbacks belong to the device just built, so every start has to set them again.
    standIns().outside.onCall = [this](const host::BridgeCall& call) { bridgeCalls_.push_back(call); };
    engine().mixer.onStart = [this](const engine::Sound& sound) {
        if (!isMusic(sound)) sounds_.push_back(sound.file().filename());
    };
    app().kit.texturePacker.onMissingFrame = [this](std::string_view frame) {
        const std::string complaint = "no loaded atlas has the frame " + std::string(frame);
        if (setup_.failOnMissingFrame) throw std::logic_error(complaint);
        engine().warn({complaint});
    };
}

void Harness::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Recorded first, so that a transcript taken after a hook or the engine throws includes
        // the step that did it.
        transcript_.step();
        if (beforeStep) beforeStep();
        engine().step();
        if (afterStep) afterStep();
    }
}

void Harness::wait(double seconds) {
    // Rounds to the nearest step, but any time above 0 takes at least one. Zero or less takes
    // none.
    if (seconds > 0) step(std::max(1, static_cast<int>(std::lround(seconds * engine::STEPS_PER_SECOND))));
}

bool Harness::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step and once more after the last: a limit of 3 steps
    // means up to 4 tests. If it holds already, no step is taken.
    for (int stepsLeft = engine::stepsIn(seconds); !condition(); --stepsLeft) {
        if (stepsLeft == 0) return false;
        step();
    }
    return true;
}

void Harness::waitForMenu() {
    constexpr double PATIENCE = 10;
    constexpr double LONGEST_LOCK = 3;
    const auto isOpen = [this] {
        return app().kit.sceneManager.findSceneByName(game::MENU_SCENE) != nullptr;
    };
    if (!waitUntil(isOpen, PATIENCE)) throw Refusal("the menu does not come");
    // The scene exists before its buttons can be used, so finding it is not enough.
    wait(LONGEST_LOCK);
}

Canvas& Harness::canvas() {
    // Made on first use. kill() drops it, so after a restart the next use makes one for the new
    // engine.
    if (!canvas_) canvas_ = std::make_unique<Canvas>(engine(), device_->screenSize());
    return *canvas_;
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        step();
        canvas().draw();
    }
}

void Harness::shot(const std::filesystem::path& file) {
    // Draws afresh, because steps taken since the last drawing would not show otherwise.
    canvas().draw();
    if (!canvas().savePng(file)) throw Refusal("cannot write " + file.string());
}

void Harness::input(const Input& input, const std::function<void()>& deliver) {
    if (beforeInput) beforeInput(input);
    deliver();
    // Not reached if the delivery throws.
    if (afterInput) afterInput(input);
}

void Harness::touch(Input::Kind kind, const char* name, Vec2 pos, int finger) {
    // The transcript and the hooks get the position in device pixels; only the game gets the
    // converted one.
    transcript_.touch(name, pos, finger);
    input({kind, pos, finger}, [&] {
        engine::InputManager& touches = engine().input;
        const Vec2 at = toGame(pos);
        switch (kind) {
            case Input::DOWN: return touches.touchDown(finger, at);
            case Input::MOVE: return touches.touchMove(finger, at);
            case Input::UP: return touches.touchUp(finger, at);
            default: return touches.touchCancel(finger, at);
        }
    });
}

void Harness::down(Vec2 pos, int finger) {
    touch(Input::DOWN, "down", pos, finger);
}

void Harness::move(Vec2 pos, int finger) {
    touch(Input::MOVE, "move", pos, finger);
}

void Harness::up(Vec2 pos, int finger) {
    touch(Input::UP, "up", pos, finger);
}

void Harness::cancel(Vec2 pos, int finger) {
    touch(Input::CANCEL, "cancel", pos, finger);
}

void Harness::tap(Vec2 pos) {
    down(pos);
    // Gives the game a step with the finger down before it is lifted.
    step();
    up(pos);
    step();
}

void Harness::tapButton(std::string_view image, int skip) {
    if (const auto button = findButton(image, skip)) return tap(button->pos);
    std::string complaint = "no button " + std::string(image) + " in " + currentScene() + ", which has:";
    // Lists what is there, so that a wrong name can be corrected from the message alone.
    for (const Button& button : buttons()) complaint += ' ' + button.image;
    throw Refusal(complaint);
}

void Harness::swipe(std::span<const game::Index> cells) {
    if (cells.empty()) return;
    down(cellPos(cells.front()));
    step();
    // Positions are looked up one by one, after the preceding step. Cells a, b, c give down at a,
    // moves to b and c and up at c, with four steps in all; a single cell amounts to a tap.
    for (const game::Index cell : cells.subspan(1)) {
        move(cellPos(cell));
        step();
    }
    up(cellPos(cells.back()));
    step();
}

void Harness::doubleTap(game::Index cell) {
    // Looked up once, so the second tap lands on the same place even if the first one moved the
    // cell.
    const Vec2 pos = cellPos(cell);
    tap(pos);
    tap(pos);
}

bool Harness::back() {
    transcript_.command("back");
    bool isDealtWith = false;
    input({.kind = Input::BACK}, [&] { isDealtWith = device_->pressBack(); });
    return isDealtWith;
}

void Harness::background() {
    transcript_.command("background");
    input({.kind = Input::BACKGROUND}, [this] { device_->enterBackground(); });
}

void Harness::foreground() {
    transcript_.command("foreground");
    input({.kind = Input::FOREGROUND}, [this] { device_->enterForeground(); });
}

void Harness::closeWindow() {
    transcript_.command("close");
    input({.kind = Input::CLOSE}, [this] { device_->close(); });
}

void Harness::play(game::GameMode mode, Start start) {
    qv::SceneManager& sceneManager = app().kit.sceneManager;
    // Checked before the transcript is written, so a refused call leaves no command in it. The
    // loop below also needs the menu to be among the scenes, or it would never reach it.
    if (!sceneManager.findSceneByName(game::MENU_SCENE) || sceneManager.isTransitioning()) {
        throw Refusal("not at the menu");
    }
    transcript_.command("play " + std::to_string(mode) + (start == NEW ? " new" : " continue"));
    while (currentScene() != game::MENU_SCENE) sceneManager.closeScene();
    game::GameHandler& handler = app().game.gameHandler;
    const bool canContinue = handler.canContinue(mode);
    // Asking to continue when there is nothing to continue starts a new game.
    handler.openGameScene(mode, start == NEW || !canContinue);
}

std::string Harness::currentScene() const {
    const qv::Scene* scene = device_->application.kit.sceneManager.getCurrentScene();
    return scene ? scene->getName() : "";
}

std::optional<Button> Harness::findButton(std::string_view image, int skip) const {
    for (const Button& button : buttons()) {
        // The count goes down only on a matching image, since && stops at the first false part: a
        // skip of 1 passes over one match and returns the second.
        if (button.image == image && skip-- == 0) return button;
    }
    return std::nullopt;
}

Vec2 Harness::cellPos(game::Index cell) const {
    const auto state = game();
    if (!state) throw Refusal("no game is on screen");
    return state->board[cell].pos;
}

std::vector<std::string> Harness::takeSounds() {
    // Has the mixer report its starts through onStart first, so that they are in the list before
    // it is handed over and emptied.
    engine().mixer.reportStarts();
    return std::exchange(sounds_, {});
}

State Harness::state() {
    // The values are matched to State's members by position. Several are plain lists of strings,
    // so two in the wrong order would still compile.
    return {scenes(), paused(), texts(), buttons(), takeSounds(), music(), takeBridgeCalls(), live(), game()};
}

}  // namespace drive
