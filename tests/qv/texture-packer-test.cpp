/*
 * Loads a small atlas from a descriptor text and checks which part of its picture lands on which
 * corner of a sprite. It then covers missing frames, release and damaged descriptors. The
 * notification banners are tested on the same atlas, since their background and icon are frames of
 * it. The fixtures build on each other: the atlas is loaded under id 1 before any test body runs.
 */
#include "qv/texture-packer.hpp"

#include "qv/gui/zbt-notification.hpp"
#include "support/kit-fixture.hpp"

namespace qv {
namespace {

using support::IsAt;
using testing::ElementsAre;

// One frame is trimmed and the other is stored turned, so the two cases are told apart. The
// texture named here is not used, as the picture's path is passed in separately.
constexpr std::string_view DESCRIPTOR = R"(return { texture = "unused.png", frames = {
    { name = "trimmed .png", spriteColorRect = { x = 2, y = 10, width = 38, height = 60 },
      uvRect = { u0 = 0, v0 = 0.25, u1 = 0.5, v1 = 1 }, spriteSourceSize = { width = 40, height = 76 },
      spriteTrimmed = true, textureRotated = false },
    { name = "turned.png", spriteColorRect = { x = 0, y = 0, width = 60, height = 58 },
      uvRect = { u0 = 0.5, v0 = 0.25, u1 = 0.75, v1 = 1 }, spriteSourceSize = { width = 60, height = 58 },
      spriteTrimmed = false, textureRotated = true },
} })";

struct Atlas : support::KitFixture {
    Atlas() { load(1, DESCRIPTOR); }

    void load(const AtlasId& id, std::string_view descriptor) {
        packer.loadTexturePackerFiles(id, folder.writePicture("atlas.png", 128, 128),
                                      folder.write("atlas.atlas", descriptor));
    }

    /// The texture point drawn at a corner of the only sprite.
    Vec2 uvAt(Vec2 corner) const {
        const auto list = render();
        const auto found = std::ranges::find(list.vertices(), onScreen(corner), &engine::Vertex::position);
        // No texture point is negative, so a corner where nothing was drawn fails the comparison.
        return found == list.vertices().end() ? Vec2{-1, -1} : found->uv;
    }

    TexturePacker& packer = kit.texturePacker;
    std::shared_ptr<Layer> layer = newLayer();
};

TEST_F(Atlas, TrimmedAndRotatedFramesShowUprightWhereTheyWereInTheirSource) {
    const auto sprite = packer.newSpriteFromSheet("trimmed .png", 1, layer.get());
    EXPECT_EQ(sprite->getScl(), (Vec2{1, -1}));
    EXPECT_EQ(sprite->getSize(), (Vec2{38, 60}));
    EXPECT_EQ(packer.getTextureDeckFromTP("trimmed .png", 1)->sourceSize, (Vec2{40, 76}));
    // The sprite is centred on its untrimmed source of 40 by 76, not on the ink. The left edge is
    // 2 - 40 / 2 = -18 and the top 10 - 76 / 2 = -28; adding 38 by 60 gives (20, 32).
    EXPECT_THAT(uvAt({-18, -28}), IsAt(0, 0.25));
    EXPECT_THAT(uvAt({20, 32}), IsAt(0.5, 1));

    packer.replaceImageForSprite(*sprite, "turned.png", 1);
    // The frame is stored on its side: going right on the screen raises v from 0.25 to 1, and
    // going down lowers u from 0.75 to 0.5.
    EXPECT_THAT(uvAt({-30, -29}), IsAt(0.75, 0.25));
    EXPECT_THAT(uvAt({30, -29}), IsAt(0.75, 1));
    EXPECT_THAT(uvAt({-30, 29}), IsAt(0.5, 0.25));
}

TEST_F(Atlas, AMissingFrameOrAtlasDrawsNothing) {
    packer.newSpriteFromSheet("trimmed.png", 1, layer.get());
    // The id "1" is text and does not match the number 1, so this frame is missing although its
    // name exists.
    packer.newSpriteFromSheet("turned.png", "1", layer.get());
    EXPECT_TRUE(render().vertices().empty());
    EXPECT_THAT(missingFrames, ElementsAre("trimmed.png", "turned.png"));
}

TEST_F(Atlas, LoadsOncePerIdAndOneReleaseEndsItForEverySprite) {
    // The id is already loaded, so the broken text is never parsed; it would throw otherwise.
    load(1, "not even read");
    packer.newSpriteFromSheet("turned.png", 1, layer.get());
    packer.removeTPTexture(1);
    packer.removeTPTexture(1);
    EXPECT_EQ(engine.textures.bytes(), 0u);
    load(1, DESCRIPTOR);
    packer.newSpriteFromSheet("turned.png", 1, layer.get());
    // Four vertices are one quad, that of the new sprite. The earlier one is still on the layer
    // but stays blank after the release, even though its id is loaded again.
    EXPECT_EQ(render().vertices().size(), 4u);
}

TEST_F(Atlas, ACorruptDescriptorIsNamed) {
    const std::pair<std::string, std::string> damage[]{{"frames", "lost"},
                                                       {"name = \"turned.png\"", "name = 1"},
                                                       {"u1 = 0.5", "u1 = 2"},
                                                       {"width = 38", "width = -38"},
                                                       {"textureRotated = true", "textureRotated = 1"},
                                                       {"} }", "}"}};
    for (const auto& [sound, broken] : damage) {
        std::string text(DESCRIPTOR);
        text.replace(text.find(sound), sound.size(), broken);
        // Id 2 is used because 1 is taken and would skip the reading. A failed load must leave the
        // id free, or the next round would not throw.
        EXPECT_THAT([&] { load(2, text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("atlas.atlas")))
            << broken;
    }
}

// Adds a banner queue that a test can destroy before the layer, which is why it is optional. Notes
// take the layer that is current when they are made.
struct Banners : Atlas {
    ZBTNotification::Notification note(const std::string& message) const {
        return {.layer = layer, .bg = {"turned.png", 1}, .msg = message, .delay = 1};
    }

    const TextLabel* label() const {
        // While a banner shows, its label is the newest prop on the layer.
        return layer->props().empty() ? nullptr : dynamic_cast<TextLabel*>(layer->props().back().get());
    }

    std::optional<ZBTNotification> banners{std::in_place, kit};
};

TEST_F(Banners, SlideInStayAndSlideOutOneAfterAnother) {
    auto second = note("second");
    second.icon = {"trimmed .png", 1};
    second.position = ZBTNotification::CUSTOM_LEFT;
    banners->show(note("first"));
    banners->show(second);

    // The world is 1024 high with its origin in the middle, so the first banner starts above the
    // top edge at -512 and the second, at 542, below the bottom edge at 512.
    EXPECT_THAT(label()->worldTransform().origin, IsAt(5, -578));
    EXPECT_EQ(label()->getWidth(), 55);
    wait(0.24);
    EXPECT_THAT(label()->worldTransform().origin, IsAt(5, -482));
    EXPECT_EQ(stepsUntil([&] { return label()->getText() == "second"; }), 75);
    EXPECT_THAT(label()->worldTransform().origin, IsAt(58, 542));
    EXPECT_EQ(stepsUntil([&] { return !label(); }), 78);
    EXPECT_TRUE(layer->props().empty());
}

TEST_F(Banners, SurviveTheirLayerOrTheirQueueGoingFirst) {
    banners->show(note("cut short"));
    banners->show(note("never shown"));
    step();
    // The new layer is made and put in place before the old one is disposed with a banner on it.
    // The waiting note belongs to the old layer too, so it is passed over and the next one shows
    // at once.
    std::exchange(layer, newLayer())->dispose();
    banners->show(note("shown"));
    EXPECT_EQ(label()->getText(), "shown");
    // The queue goes while its banner is still up, and the banner must leave the layer all the
    // same.
    banners.reset();
    wait(2);
    EXPECT_TRUE(layer->props().empty());
}

}  // namespace
}  // namespace qv
