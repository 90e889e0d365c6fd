/*
 * Turns a running game's scenes, labels, buttons, sounds and board into plain values. Positions
 * pass through two transforms: a layer's own, which leads to the screen the game draws, and then
 * toScreen_, which leads to the device's pixels. The methods look in different places: texts goes
 * through everything in the render list, buttons only through the current scene, and game finds
 * its scene by name even when another lies on top.
 */
#include "drive/state.hpp"

#include "host/fit.hpp"
#include "qv/display/text-label.hpp"
#include "qv/gui/button2.hpp"

namespace drive {
namespace {

/// A group goes by the first of its parts that has a name.
std::string imageName(const qv::DisplayObject* image) {
    if (const auto* sprite = dynamic_cast<const qv::AtlasSprite*>(image)) return sprite->frameName;
    if (const auto* label = dynamic_cast<const qv::TextLabel*>(image)) return label->getText();
    if (const auto* group = dynamic_cast<const qv::Group*>(image)) {
        // Nested groups are searched in depth, and a child without a name is passed over for the
        // next. A null image fails all three casts and gives an empty name.
        for (const auto& child : group->getChildren()) {
            if (std::string name = imageName(child.get()); !name.empty()) return name;
        }
    }
    return {};
}

}  // namespace

bool isMusic(const engine::Sound& sound) {
    // The stem has neither folder nor extension, so "track2.ogg" counts as music by its "track2".
    const std::string name = sound.file().stem();
    return name == "menu" || name.starts_with("track");
}

Inspector::Inspector(const host::Device& device)
    : device_(device), toScreen_(host::fitInto(device.engine.window.screenSize, device.screenSize())) {}

std::vector<std::string> Inspector::scenes() const {
    std::vector<std::string> paths;
    for (const auto& scene : device_.application.kit.sceneManager.getScenes()) {
        paths.push_back(scene->getName());
    }
    return paths;
}

std::vector<std::string> Inspector::texts() const {
    std::vector<std::string> texts;
    for (const auto& entry : device_.engine.renderList) {
        const auto layer = std::dynamic_pointer_cast<const qv::Layer>(entry.lock());
        if (!layer || !layer->isShown()) continue;
        for (const auto& prop : layer->props()) {
            const auto* label = dynamic_cast<const qv::TextLabel*>(prop.get());
            if (!label || !label->isShown()) continue;
            // Both colours are multiplied, so a label also drops out when only its layer has
            // faded. The comparison is exact: a label that is barely visible still counts.
            if (layer->worldColor() * label->worldColor() == engine::TRANSPARENT) continue;
            if (std::string text = label->getText(); !text.empty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::vector<Button> Inspector::buttons() const {
    const qv::SceneManager& sceneManager = device_.application.kit.sceneManager;
    const qv::Scene* scene = sceneManager.getCurrentScene();
    // While one scene gives way to another, no button is reported.
    if (!scene || sceneManager.isTransitioning()) return {};

    const engine::Rect screen{{}, device_.engine.window.screenSize};
    std::vector<Button> buttons;
    for (const auto& child : scene->getChildren()) {
        const auto* layer = dynamic_cast<const qv::Layer*>(child.get());
        if (!layer || !layer->isTouchEnabled() || !layer->isShown()) continue;
        for (const auto& prop : layer->props()) {
            const auto* button = dynamic_cast<const qv::Button2*>(prop.get());
            if (!button || !button->isEnabled() || !button->isTouchEnabled() || !button->isShown()) continue;
            const Vec2 center = layer->worldToScreen()(button->worldTransform().origin);
            // The centre must lie both on the screen and in the layer's own part of it, which
            // leaves out a button scrolled out of view. The test uses the game's screen units, so
            // it comes before toScreen_.
            if (!screen.intersection(layer->screenRect()).contains(center)) continue;
            buttons.push_back({imageName(button->getButtonImage().get()), toScreen_(center)});
        }
    }
    return buttons;
}

std::vector<std::string> Inspector::music() const {
    std::vector<std::string> tracks;
    for (const auto& sound : device_.engine.mixer.sounds()) {
        // A track that plays on at volume zero can't be heard and is left out.
        if (sound->isPlaying() && sound->getVolume() > 0 && isMusic(*sound)) {
            tracks.push_back(sound->file().filename());
        }
    }
    return tracks;
}

Live Inspector::live() const {
    const engine::Engine& engine = device_.engine;
    // The values go in by position, in the order of Live's fields.
    return {engine.propCount(), engine.actions.size(), engine.textures.bytes()};
}

std::optional<GameState> Inspector::game() const {
    const qv::SceneManager& sceneManager = device_.application.kit.sceneManager;
    const qv::Scene* scene = sceneManager.findSceneByName(game::GAME_SCENE);
    const game::Game& game = device_.application.game;
    const game::Board& board = game.swipeEngine.board();
    // The board's layer is needed for the transform below, so a scene whose board has no layer yet
    // counts as no game.
    if (!scene || !board.layer()) return std::nullopt;

    // A game under a dialog is still described, but its boardReady is false, whatever the board
    // itself says.
    const bool takesTouches = scene == sceneManager.getCurrentScene() && !game.gameHandler.isEnginePaused();
    const game::Tut* tutorial = game.swipeEngine.tutHandler();
    GameState state{.mode = game.levelManager.getGameMode(),
                    .level = game.levelManager.getCurrentLevelNo(),
                    .score = game.scoreManager.getScore(),
                    .remainingTime = game.levelTimer.getRemainingTime(),
                    .zen = game.levelManager.isInZenMode(),
                    .engineState = board.state(),
                    .boardReady = takesTouches && board.isBoardReady(true),
                    .tutorialStep = tutorial && tutorial->isShowing() ? tutorial->step : 0};
    // The right-hand transform applies first: a cell's position goes through the layer, then to
    // the device's pixels, as a button's does.
    const engine::Affine drawn = toScreen_ * board.layer()->worldToScreen();
    for (const game::Cell& cell : board.cells()) {
        // Filled by position: value, lock, ice, tile, place. The three flags share a type, so a
        // swap would go unnoticed by the compiler.
        state.board[cell.index] = {cell.value(), cell.isContainLockedPiece(), cell.isContainFrozenPiece(),
                                   cell.isContainTile(), drawn(cell.pos)};
    }
    return state;
}

}  // namespace drive
