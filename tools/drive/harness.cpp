#include "drive/harness.hpp"

#include "drive/canvas.hpp"

namespace drive {

Harness::Harness(host::Options options, Setup setup)
    : options_(std::move(options)),
      setup_(std::move(setup)),
      documents_(options_.documents ? *options_.documents : temporary_.emplace().path()) {
    if (!setup_.log) setup_.log = [this](std::string_view line) { log_.emplace_back(line); };
    restart();
}

Harness::~Harness() = default;

void Harness::restart() {
    if (device_) transcript_.command("restart");
    canvas_.reset();
    device_.reset();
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
        transcript_.step();
        if (beforeStep) beforeStep();
        engine().step();
        if (afterStep) afterStep();
    }
}

void Harness::wait(double seconds) {
    if (seconds > 0) step(std::max(1, static_cast<int>(std::lround(seconds * engine::STEPS_PER_SECOND))));
}

bool Harness::waitUntil(const std::function<bool()>& condition, double seconds) {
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
    wait(LONGEST_LOCK);
}

Canvas& Harness::canvas() {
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
    canvas().draw();
    if (!canvas().savePng(file)) throw Refusal("cannot write " + file.string());
}

void Harness::down(Vec2 pos, int finger) {
    transcript_.touch("down", pos, finger);
    engine().input.touchDown(finger, toGame(pos));
}

void Harness::move(Vec2 pos, int finger) {
    transcript_.touch("move", pos, finger);
    engine().input.touchMove(finger, toGame(pos));
}

void Harness::up(Vec2 pos, int finger) {
    transcript_.touch("up", pos, finger);
    engine().input.touchUp(finger, toGame(pos));
}

void Harness::cancel(Vec2 pos, int finger) {
    transcript_.touch("cancel", pos, finger);
    engine().input.touchCancel(finger, toGame(pos));
}

void Harness::tap(Vec2 pos) {
    down(pos);
    step();
    up(pos);
    step();
}

void Harness::tapButton(std::string_view image, int skip) {
    if (const auto button = findButton(image, skip)) return tap(button->pos);
    std::string complaint = "no button " + std::string(image) + " in " + currentScene() + ", which has:";
    for (const Button& button : buttons()) complaint += ' ' + button.image;
    throw Refusal(complaint);
}

void Harness::swipe(std::span<const game::Index> cells) {
    if (cells.empty()) return;
    down(cellPos(cells.front()));
    step();
    for (const game::Index cell : cells.subspan(1)) {
        move(cellPos(cell));
        step();
    }
    up(cellPos(cells.back()));
    step();
}

void Harness::doubleTap(game::Index cell) {
    const Vec2 pos = cellPos(cell);
    tap(pos);
    tap(pos);
}

bool Harness::back() {
    transcript_.command("back");
    return device_->pressBack();
}

void Harness::background() {
    transcript_.command("background");
    device_->enterBackground();
}

void Harness::foreground() {
    transcript_.command("foreground");
    device_->enterForeground();
}

void Harness::closeWindow() {
    transcript_.command("close");
    device_->close();
}

void Harness::play(game::GameMode mode, Start start) {
    qv::SceneManager& sceneManager = app().kit.sceneManager;
    if (!sceneManager.findSceneByName(game::MENU_SCENE) || sceneManager.isTransitioning()) {
        throw Refusal("not at the menu");
    }
    transcript_.command("play " + std::to_string(mode) + (start == NEW ? " new" : " continue"));
    while (currentScene() != game::MENU_SCENE) sceneManager.closeScene();
    game::GameHandler& handler = app().game.gameHandler;
    const bool canContinue = handler.canContinue(mode);
    handler.openGameScene(mode, start == NEW || !canContinue);
}

std::string Harness::currentScene() const {
    const qv::Scene* scene = device_->application.kit.sceneManager.getCurrentScene();
    return scene ? scene->getName() : "";
}

std::optional<Button> Harness::findButton(std::string_view image, int skip) const {
    for (const Button& button : buttons()) {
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
    engine().mixer.reportStarts();
    return std::exchange(sounds_, {});
}

State Harness::state() {
    return {scenes(), paused(), texts(), buttons(), takeSounds(), music(), takeBridgeCalls(), live(), game()};
}

}  // namespace drive
