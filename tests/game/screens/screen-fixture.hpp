#pragma once

#include <gmock/gmock.h>

#include "qv/display/text-label.hpp"
#include "support/player.hpp"

namespace game {

inline const host::Options IOS_TABLET{.platform = host::Platform::IOS, .screen = {{768, 1024}}};
inline const host::Options GOOGLE_PLAY{.platform = host::Platform::ANDROID, .screen = {{800, 1280}}};
inline const host::Options AMAZON_STORE{
    .platform = host::Platform::ANDROID, .screen = {{800, 1280}}, .variant = "amazon"};

/// A run of the game, with what the tests of its screens keep needing.
struct Visit : drive::Harness {
    using Harness::Harness;

    /// A player who has seen the tutorial and the sign-in question, after that many games.
    static PlayerState regular(int gamesStarted = 0) {
        return {.firstRun = false,
                .isShowGameplayTut = false,
                .isShowZenModeTut = false,
                .rewardCheckCount = gamesStarted,
                .showedGameContextHelp = {GAME_MODE_ARCADE, GAME_MODE_SCORE_PANIC},
                .showedGameCircleDialog = true};
    }

    /// Starts the game again from a saved state, as far as the step in which the menu opens.
    void startAs(const PlayerState& state) {
        app().gameData.saveState(state);
        restart();
        wait(3);
    }

    /// The same, until the menu has unlocked, with no sounds or calls left to take.
    void arriveAs(const PlayerState& state) {
        startAs(state);
        wait(3);
        takeSounds();
        takeBridgeCalls();
    }

    /// Taps each in turn, and lets what it set off settle.
    void press(std::initializer_list<std::string_view> images) {
        for (const std::string_view image : images) {
            tapButton(image);
            wait(0.5);
        }
    }

    /// A slow, straight drag that ends at rest.
    void drag(Vec2 from, Vec2 to) {
        constexpr int MOVES = 20;
        down(from);
        for (int i = 1; i <= MOVES + 1; ++i) {
            step();
            move(engine::lerp(from, to, static_cast<float>(std::min(i, MOVES)) / MOVES));
        }
        up(to);
        step();
    }

    void scrollToEnd() {
        const Vec2 screen = device().screenSize();
        for (int i = 0; i < 6; ++i) drag(screen * Vec2{0.5f, 0.6f}, screen * Vec2{0.5f, 0.4f});
        wait(1);
    }

    void runOutOfTime() {
        ASSERT_TRUE(waitUntil([this] { return currentScene() == DIALOG_SCENE; }, 600));
    }

    bool shows(std::string_view text) const { return std::ranges::count(texts(), text) > 0; }

    std::vector<std::string> calls() {
        std::vector<std::string> texts;
        for (const host::BridgeCall& call : takeBridgeCalls()) texts.push_back(call.text());
        return texts;
    }

    /// The props of a kind on the current scene's layers, back to front.
    template <class T>
    std::vector<T*> props() {
        std::vector<T*> found;
        for (const auto& layer : app().kit.sceneManager.getCurrentScene()->getRenderTable()) {
            for (const auto& prop : layer->props()) {
                if (auto* wanted = dynamic_cast<T*>(prop.get())) found.push_back(wanted);
            }
        }
        return found;
    }

    std::vector<qv::AtlasSprite*> sprites(std::string_view framePrefix) {
        auto found = props<qv::AtlasSprite>();
        std::erase_if(found, [&](auto* sprite) { return !sprite->frameName.starts_with(framePrefix); });
        return found;
    }
};

/// In screen pixels: a rectangle of the prop's own units, or else all of the prop.
inline engine::Rect onScreen(const engine::Prop& prop, std::optional<engine::Rect> part = {}) {
    return (prop.layer()->worldToScreen() * prop.worldTransform())
        .around(part ? *part : prop.bounds().value());
}

}  // namespace game
