/*
 * Looks up the graphics the game asks for in the pack of each tested device, and checks that they
 * are stored apart, shown in proportion, played through and released. The helpers build lists of
 * frame names, partly written out and partly read from skeleton files, and atlases() joins each
 * list to the file that must hold it. GraphicsPack then repeats every test with a fresh kit for
 * each device. Frame names in one list must be unique, since each frame is compared with those
 * before it.
 */
#include "game/data/datablocks.hpp"

#include <set>
#include <sstream>

#include "engine/skeleton/skeleton-data.hpp"

#include "game/data/swipe-constants.hpp"
#include "support/kit-fixture.hpp"

// A missing frame silently draws nothing, so everything the game asks for is listed here and looked up in
// each of the three packs.

namespace game {
namespace {

using Names = std::vector<std::string>;

/// The words of a text, each between a prefix and a suffix.
Names words(const std::string& text, const std::string& prefix = "", const std::string& suffix = "") {
    Names names;
    std::istringstream in(text);
    // Reading splits at any white space, so line breaks and indents in the raw strings do no harm,
    // but a name that contains a space cannot be given this way.
    for (std::string word; in >> word;) names.push_back(std::string(prefix).append(word).append(suffix));
    return names;
}

// Counts from 1 up to and including last; a last of 0 gives an empty list.
Names numbered(const std::string& prefix, int last) {
    Names names;
    for (int i = 1; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The first list is a copy, so neither operand changes and a list can be added to itself.
Names operator+(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Names gameFrames() {
    Names names = numbered("bottle-", 10) + words(R"(
        bomb seeker cross-destroyer freeze-time LEFT_BLOWING RIGHT_BLOWING horizontal-10 horizontal-2 vertical
        arcade-bar transparent-bar-1 block ice-cover forever-block arrow arrow-effect effect-swipe lighting
        hud wall clock clockwise clock-1 level-bar pause-button score-bar text-panel perfect-flare
        perfect-text freeze-time-effect zen-mode background-arcade background-monster-day background-kid
        background-timeattack eye-1 eye-2 eye-3 vexo-cave monster-bar check-finish bottle-animation
        boss-support boss-support-blur boss-support-effect hit-manual power-bar power-progress vexo-blur
        progress-bar progress-bar-point)");
    // Each colour has a numbered run of fruit frames, the stone frame under its own number, and
    // one blend and one vexo frame. A new entry in COLOR_NAMES therefore demands all of these in
    // the atlas.
    for (const std::string_view name : COLOR_NAMES) {
        const std::string color(name);
        names = names + numbered(color + '-', LAST_FRUIT_GROUP) +
                Names{color + '-' + std::to_string(STONE_GROUP), "blend-" + color, "vexo-" + color};
    }
    return names;
}

/// The frames that a character's atlas must hold: those named here, and every picture its skeleton can show.
Names withPicturesOf(const qv::ResourceManager& files, const std::string& skeleton, const Names& named) {
    const auto data = engine::readSkeletonData(files.readFile(skeleton), skeleton);
    // The set drops a picture that is both named and used by the skeleton. A repeated name would
    // be measured against its own region in the neighbour test and fail there.
    std::set<std::string> all(named.begin(), named.end());
    for (const std::string& picture : data->attachmentNames()) all.insert(picture);
    return {all.begin(), all.end()};
}

struct AtlasContents {
    // Also serves as the name under which the pack is loaded and its frames are looked up.
    std::string base;  ///< Under "images/".
    std::string extension;
    Names frames;
};

std::vector<AtlasContents> atlases(const qv::ResourceManager& files) {
    // The menu's "options-button " really ends in a space, which words() would strip, so it is
    // listed by hand.
    std::vector<AtlasContents> all{
        {"play-screen/game-asset-vexo", ".webp", gameFrames()},
        {"play-screen/boss", ".webp", numbered("boss-", 29)},
        {"dialog/dialog-asset-vexo", ".webp", words(R"(
            Music-Slider arcade-button checked close-button collector-button continue-button dialog-board-1
            dialog-board follow-zorbelt help-button information-button like-game like-zorbelt menu-button
            music-bar-cover music-bar new-game-button no-button play-button rate-app reset-tutorial
            retry-button score-panic-button share-facebook share-google time-attack-button unchecked
            yes-button)")},
        {"effects/particles/particle-assets/particle-assets", ".png", words(R"(
            explosion fire firework-1 flare11 flare111 ghost halo laser piece piece2 smoke-explosion smoke
            snowflake star-flare star wave)")},
        {"menu/menu-asset-vexo", ".webp", Names{"options-button "} + words(R"(
            achievement-button boat credits-button game-name menu-left menu-right more-game-button
            play-button)")},
        {"tutorial/tutorial", ".png", words("Arrow TUTORIAL-ARROW-1 TUTORIAL-ARROW Tap-here touch-hand")},
        {"play-screen/monkey/char", ".webp",
         withPicturesOf(files, "images/play-screen/monkey/skeleton.json",
                        numbered("eye-brown-", 4) + words(R"(
             body eye-close eye-smile eye head left-eye left-lower-hand left-upper-hand mount-2 mount-3 mount-4
             mount right-eye right-lower-hand right-upper-hand)"))},
    };
    // Read once and used for all five monsters, which share one skeleton and differ only in their
    // atlas.
    const Names guardian = withPicturesOf(
        files, "images/play-screen/monsters/skeleton.json",
        numbered("mouth-", 4) + words("eyebrow-left eyebrow-right eyes-down eyes-up head neck"));
    for (const auto& base : words("1/purple 2/blue 3/green 4/red 5/yellow", "play-screen/monsters/monster")) {
        all.push_back({base, ".webp", guardian});
    }
    return all;
}

// The device is passed on while the fixture is built, so the kit has chosen its pack before blocks
// is made from it.
struct GraphicsPack : testing::TestWithParam<support::Device>, support::TestKit {
    GraphicsPack() : TestKit(GetParam()) {}

    DataBlocks blocks{kit};
};

// The test names are made from the widths, and names within a suite must differ, so two devices of
// equal width cannot both be listed. The width must also be set, as it is read without a check.
INSTANTIATE_TEST_SUITE_P(Baked, GraphicsPack,
                         testing::Values(support::SMALL_PHONE, support::DOWNSCALED_PHONE,
                                         support::RETINA_PHONE, support::RETINA_TABLET),
                         [](const auto& test) { return std::to_string(*test.param.width) + "Wide"; });

TEST_P(GraphicsPack, HoldsEveryFrameClearOfItsNeighbours) {
    for (const auto& [base, extension, frames] : atlases(kit.resourceManager)) {
        SCOPED_TRACE(base);
        kit.texturePacker.loadFromPack(base, "images/" + base, extension);
        std::map<std::string, engine::Rect> regions;
        for (const std::string& name : frames) {
            const auto frame = kit.texturePacker.getTextureDeckFromTP(name + ".png", base);
            // Ends the whole test for this device at the first missing frame, because the lines
            // below use the frame.
            ASSERT_TRUE(frame) << name;
            // Frame numbers start at 1, the list of quads at 0.
            const engine::Quad& quad = frame->deck->quads.at(static_cast<std::size_t>(frame->index - 1));
            // Corners 0 and 2 lie opposite each other, and multiplying by the texture's size turns
            // their coordinates into pixels. Either may be the smaller one when a frame is stored
            // turned, hence the minimum and maximum below.
            const Vec2 a = quad.uv[0] * frame->deck->texture->size();
            const Vec2 b = quad.uv[2] * frame->deck->texture->size();
            const engine::Rect region{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                      {std::max(a.x, b.x), std::max(a.y, b.y)}};
            const Vec2 stored = region.size();
            const Vec2 shown = quad.rect.size();
            EXPECT_GT(shown.x * shown.y, 0) << name;
            // The shown size has to be the stored size in whole pixels, with the sides exchanged
            // for a frame stored on its side. The check above rules out an empty frame, which
            // would match as well.
            EXPECT_THAT(shown, testing::AnyOf(support::IsAt(std::round(stored.x), std::round(stored.y)),
                                              support::IsAt(std::round(stored.y), std::round(stored.x))))
                << name;

            // Filtering reads half a pixel beyond a frame's edge.
            for (const auto& [neighbour, other] : regions) {
                // The largest of the four distances is positive as soon as the frames are apart in
                // one direction. A frame ending at x = 10 and another starting at 11 have a gap of
                // 1, which leaves half a pixel for each; touching frames give 0. The limit is
                // slightly below 1 because the pixels are computed from fractions.
                const float gap = std::max({other.min.x - region.max.x, region.min.x - other.max.x,
                                            other.min.y - region.max.y, region.min.y - other.max.y});
                EXPECT_GT(gap, 0.99f) << name << " and " << neighbour;
            }
            // Stored only after the comparison, so a frame never meets itself and each pair is
            // measured once.
            regions[name] = region;
        }
    }
}

TEST_P(GraphicsPack, HoldsEveryLoosePicture) {
    // Pictures made for each pack carry its suffix before the extension. The splash pictures and
    // the last group have fixed names and are therefore the same files for every device.
    const auto inPack = [&](const std::string& extension) { return zbt.ASSET_SUFFIX + extension; };
    const Names paths =
        words(R"(block-destroy/block-piece-1 block-destroy/block-piece-2 bomb/flash bomb/spark bomb/wave
                 explosion-star/dust glow/glow monster-heal/wave projectile/fairy ripple/ripple
                 volcano/volcano-smoke)",
              "images/effects/particles/", inPack(".png")) +
        words("fire-ball fire-explosion fire-spark slash thunder", "images/effects/particles/heavy-damage/",
              inPack(".png")) +
        words("circle surf bubble piece-purple piece-blue piece-green piece-red piece-yellow",
              "images/effects/particles/piece-destroy/", inPack(".png")) +
        words("background-light piece-point-light", "images/tutorial/", inPack(".png")) +
        words("1 2 3 4 5 6 7 8", "images/play-screen/backgrounds/background-", inPack(".jpg")) +
        words("images/menu/menu-background", "", inPack(".jpg")) +
        words("320x480 400x640 640x960 640x1136 768x1024 800x1280 1536x2048 1600x2560",
              "images/splash/game-splash-", ".jpg") +
        words(R"(images/tutorial/background-dark images/tutorial/background-light-offset images/menu/vexo
                 skins/scroll-bar)",
              "", ".png");
    // The texture itself is not used; a request that throws is reported with its path, and the
    // loop goes on to the next.
    for (const std::string& path : paths) EXPECT_NO_THROW(kit.textureManager.request(path)) << path;
}

TEST_P(GraphicsPack, EveryEffectSheetHoldsItsTilesAndPlaysThemThrough) {
    using namespace sheets;
    // The steps are for one full run of the animation: 16 frames in 48 steps show each frame for
    // 3, while the 8 of the fire ball in 96 steps stay for 12 each.
    struct Case {
        const SheetEntry& entry;
        const char* animation;
        int frames;
        int steps;
        bool loops = false;
    };
    const Case cases[]{
        {CENTER_FIRE_LASER, "hvCenter", 16, 48},
        {MULTI_DESTROY_MARK, "multiDestroyMark", 16, 48},
        {TILE_DESTROY, "tileDestroy", 16, 48},
        {FREEZE, "freeze", 12, 36},
        {FREEZE_END, "freezeEnd", 9, 27},
        {GEM_COLLECT, "collect", 8, 24},
        {SPECIAL_PIECES_APPEAR, "appear", 8, 24},
        {TIME_ATTACK_GEM_COLLECT, "timeAttackGemCollect", 12, 36},
        {BLOWING_PIECE, "blow", 16, 48, true},
        {FIRE_BALL, "fireball", 8, 96, true},
        {FOLLOWER_ATTACK, "follower", 8, 96, true},
        {FOLLOWER_ATTACK_EXPLOSION, "explosion", 8, 48},
        {BIRD, "bird", 8, 48, true},
        {WAVE, "wave", 4, 48, true},
        {MONSTER_KILLED, "monsterkilled", 16, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        const auto sheet = blocks.createAnim(c.entry);
        // A sheet may hold more tiles than its animation plays, but not fewer.
        EXPECT_GE(sheet->sheetSize(), c.frames);
        EXPECT_EQ(sheet->getHeight() * sheet->getScl().y, zbt.iPhoneAdjust(2 * c.entry.tileEdge))
            << "upright, and as large in every pack";

        bool ended = false;
        sheet->playAnimWithCallback(c.animation, [&](auto&) { ended = true; });
        // One step before the end the last frame must still be showing and the callback must not
        // have run. The next step decides: an animation that loops is back at frame 1 without a
        // callback, any other stays on its last frame and calls back once it is over.
        step(c.steps - 1);
        EXPECT_EQ(sheet->getIndex(), c.frames);
        EXPECT_FALSE(ended);
        step();
        EXPECT_EQ(ended, !c.loops);
        EXPECT_EQ(sheet->getIndex(), c.loops ? 1 : c.frames);
    }
}

TEST_P(GraphicsPack, OnlyTheSharedAtlasesAndEffectsStayLoaded) {
    blocks.loadGameAssets();
    blocks.loadParticleEffectsAssets();
    blocks.loadAnimTextures();
    const auto lasting = engine.textures.living();
    // The baseline for the rest of the test: whatever is loaded later has to be gone again at the
    // end.
    EXPECT_EQ(lasting.size(), 2u + 9);

    // Loading these a second time must not add a texture. The four new ones below come from the
    // boss, dialog and tutorial assets and the bird's sheet, one each.
    blocks.loadAnimTextures();
    blocks.loadBossAssets();
    blocks.loadDialogAssets();
    blocks.loadtutorialAssets();
    const auto layer = newLayer();
    // The returned pointer is dropped at the end of this line, so from here on the sheet is
    // reached through the layer.
    blocks.createAnim(sheets::BIRD)->setLayer(layer.get());
    EXPECT_EQ(engine.textures.living().size(), lasting.size() + 4);

    blocks.unloadBossAssets();
    blocks.unloadDialogAssets();
    blocks.unloadtutorialAssets();
    // The bird is the only prop on this new layer, so index 0 is certain to be it.
    DataBlocks::deleteAnim(*layer->props()[0]);
    // Compares the textures themselves and not just their number, so losing a shared one while
    // keeping a temporary one would fail too.
    EXPECT_EQ(engine.textures.living(), lasting);
}

}  // namespace
}  // namespace game
