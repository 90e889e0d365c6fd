/*
 * Checks which view size, scale and art suffix a device profile picks for an operating system,
 * screen and art pack, and the sizes derived from that choice. Each test builds its own profiles
 * through profileOf, so the tests share no state. The first covers the choice itself, the second
 * the world and tile sizes that follow from it, and the third an Android screen that shows @1x art
 * at a scale of 2.
 */
#include "zbt/zbt-config.hpp"

#include "support/engine-fixture.hpp"

namespace zbt {
namespace {

ZBT profileOf(const std::string& osBrand, PixelSize screen, std::string_view pack = "default") {
    engine::Environment device{
        .osBrand = osBrand, .horizontalResolution = screen.width, .verticalResolution = screen.height};
    return ZBT(device, pack);
}

TEST(DeviceProfile, ChoosesTheViewScaleAndArtForEachScreen) {
    struct Case {
        const char* osBrand;
        const char* pack;
        PixelSize screen;
        Vec2 view;
        float globalScale;
        const char* suffixes;
    };
    // On Android a width of 900 still gets @2x art at scale 1, while 901 gets @4x at 0.5, and a
    // sideways 1920x1080 gets an upright view. The 1x2x pack holds 1080x1920 at @2x, and 2x4x
    // lifts 320x480 from @1x to @2x.
    const Case cases[]{
        {"Android", "default", {320, 480}, {320, 480}, 1, "@1x-320x480"},
        {"Android", "default", {480, 800}, {800, 1280}, 2, "@1x-400x640"},
        {"Android", "default", {540, 960}, {720, 1280}, 2, "@1x-400x640"},
        {"Android", "default", {600, 800}, {768, 1024}, 1, "@2x-768x1024"},
        {"Android", "default", {720, 1280}, {720, 1280}, 1, "@2x-800x1280"},
        {"Android", "default", {768, 1184}, {800, 1280}, 2, "@1x-400x640"},
        {"Android", "default", {768, 1280}, {800, 1280}, 1, "@2x-800x1280"},
        {"Android", "default", {900, 1600}, {720, 1280}, 1, "@2x-800x1280"},
        {"Android", "default", {901, 1440}, {1600, 2560}, 0.5f, "@4x-1600x2560"},
        {"Android", "default", {1920, 1080}, {1440, 2560}, 0.5f, "@4x-1600x2560"},
        {"Android", "default", {1536, 2048}, {1536, 2048}, 0.5f, "@4x-1536x2048"},
        {"Android", "unheard of", {1200, 1920}, {1600, 2560}, 0.5f, "@4x-1600x2560"},
        {"Android", "1x2x", {1080, 1920}, {720, 1280}, 1, "@2x-800x1280"},
        {"Android", "1x2x", {320, 480}, {320, 480}, 1, "@1x-320x480"},
        {"Android", "2x4x", {320, 480}, {800, 1280}, 1, "@2x-800x1280"},
        {"Android", "2x4x", {480, 854}, {720, 1280}, 1, "@2x-800x1280"},
        {"iOS", "1x2x", {640, 960}, {640, 960}, 0.5f, "@2x-640x960"},
        {"iOS", "default", {750, 1334}, {640, 1136}, 0.5f, "@2x-640x1136"},
        {"iOS", "default", {1242, 2208}, {1440, 2560}, 0.5f, "@4x-1600x2560"},
        {"iOS", "default", {1080, 1920}, {1440, 2560}, 0.5f, "@4x-1600x2560"},
        {"iOS", "default", {828, 1792}, {828, 1792}, 1, "@1x-320x480"},
        {"iOS", "default", {0, 0}, {768, 1024}, 1, "@2x-768x1024"},
        {"Linux", "default", {3840, 2160}, {768, 1024}, 1, "@2x-768x1024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.osBrand << ' ' << c.screen.width << 'x' << c.screen.height);
        const ZBT zbt = profileOf(c.osBrand, c.screen, c.pack);
        EXPECT_EQ(zbt.config().viewSize, c.view);
        EXPECT_EQ(zbt.globalScale(), (Vec2{c.globalScale, c.globalScale}));
        EXPECT_EQ(zbt.ASSET_SUFFIX + zbt.BG_SUFFIX, c.suffixes);
        EXPECT_EQ(zbt.isAndroidDownscale(), c.globalScale == 2);
        // 828x1792 is the one row without a known view: the screen itself becomes the view, at
        // scale 1 with @1x art. The 0x0 screen and the Linux one count as known, since both get
        // the fixed 768x1024 view.
        EXPECT_EQ(zbt.hasKnownView(), c.view.x != 828);
    }
}

TEST(DeviceProfile, SizesFollowTheWorldAndTilesFollowThePack) {
    struct Case {
        PixelSize screen;
        Vec2 world;
        int adjusted400;
        float tile16;
    };
    // The world is the view times its scale, so 1536x2048 at 0.5 gives 768x1024. A value of 400 is
    // halved in worlds 320 wide and kept in the wider ones. A tile of 16 becomes 32 with @2x art
    // and 64 with @4x.
    const Case cases[]{{{320, 480}, {320, 480}, 200, 16},    {{640, 960}, {320, 480}, 200, 32},
                       {{640, 1136}, {320, 568}, 200, 32},   {{768, 1024}, {768, 1024}, 400, 32},
                       {{1536, 2048}, {768, 1024}, 400, 64}, {{1440, 2560}, {720, 1280}, 400, 64}};
    for (const Case& c : cases) {
        const ZBT zbt = profileOf("iOS", c.screen);
        EXPECT_EQ(zbt.worldSize(), c.world);
        EXPECT_EQ(zbt.iPhoneAdjust(400), c.adjusted400);
        EXPECT_EQ(zbt.adjustGfxSize({16, 16}).x, c.tile16);
        EXPECT_EQ(16 * zbt.packFactor(), c.tile16);
    }
}

TEST(DeviceProfile, ADownscaledViewKeepsItsValuesButShowsThePlainWorld) {
    const ZBT zbt = profileOf("Android", {540, 960});
    // The view is 720 wide and the scale 2, which gives 1440. The world is not doubled with it,
    // and packFactor is 1 because the art is @1x, even though is2xGfx holds.
    EXPECT_EQ(zbt.getValueForViewportScaleX(), 1440);
    EXPECT_TRUE(zbt.is2xGfx());
    EXPECT_EQ(zbt.worldSize(), (Vec2{720, 1280}));
    EXPECT_EQ(zbt.packFactor(), 1);
    EXPECT_EQ(zbt.getMusicFormat() + zbt.getSfxFormat(), ".ogg.ogg");
}

}  // namespace
}  // namespace zbt
