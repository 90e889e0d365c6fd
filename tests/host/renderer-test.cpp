/*
 * Draws small scenes and checks single pixels of the result, so blending, turning, clipping,
 * scaling, pictures and text are judged by what reaches the screen. The fixture sets up one layer
 * of 200 by 200 whose units are pixels, and its helpers put coloured boxes and pictures on it. A
 * test places its props, draws on a canvas or in a window and then reads back pixels. Later props
 * cover earlier ones, so the order in which they are added matters. A canvas of another size
 * scales the layer, and the expected positions are worked out from that scale.
 */
#include <SDL_image.h>

#include "drive/canvas.hpp"
#include "engine/files.hpp"
#include "engine/text-box.hpp"
#include "support/engine-fixture.hpp"

namespace {

using drive::Pixel;
using engine::BlendFactor;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Vec2 SCREEN{200, 200};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Pixel DARK{0, 0, 0};

/// Within the rounding of two blends.
MATCHER_P3(IsColor, r, g, b, "") {
    // The parameters are ints, so the differences are taken as ints and cannot wrap around as
    // bytes would.
    return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

/// One layer whose world is the screen's pixels, from the top left.
struct DrawnProps : support::EngineFixture {
    DrawnProps() {
        engine.window.screenSize = SCREEN;
        layer->viewport.offset = {-1, 1};
        engine.renderList.push_back(layer);
    }

    // The local pointer ends with the call, so the returned reference relies on the layer to keep
    // the prop alive and must not be used once the prop is disposed of.
    engine::Prop& add(std::shared_ptr<engine::Deck> deck, Vec2 center) {
        const auto prop = std::make_shared<engine::Prop>(engine);
        prop->setDeck(std::move(deck));
        prop->setLoc(center);
        prop->setLayer(layer.get());
        return *prop;
    }

    engine::Prop& box(Vec2 center, Vec2 size, Color color, engine::Blend blend = {}) {
        const auto deck = std::make_shared<engine::ShapeDeck>(Rect::centered(size));
        deck->fillRect();
        engine::Prop& prop = add(deck, center);
        prop.setColor(color);
        prop.setBlendMode(blend);
        return prop;
    }

    engine::Prop& picture(const std::filesystem::path& file, Vec2 center,
                          engine::TextureOptions options = {}) {
        return add(
            std::make_shared<engine::QuadDeck>(engine.textures.load(file, options), Rect::centered({40, 40})),
            center);
    }

    std::filesystem::path writePng(const std::string& name, SDL_Color color) {
        const host::sdl::Handle<SDL_Surface> image(
            SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 0, SDL_PIXELFORMAT_RGBA32));
        // A fill writes the colour and its alpha as they are, without blending, so a half
        // transparent colour reaches the file unchanged.
        SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, color.r, color.g, color.b, color.a));
        IMG_SavePNG(image.get(), (folder.path() / name).c_str());
        return folder.path() / name;
    }

    /// A white screen, darkened everywhere but in a spot in the middle, the way the tutorial does it.
    void spotlight() {
        // The cut multiplies what is there by one minus its own colour. Black with full alpha
        // leaves the white colour alone but takes the alpha from 1 to 0 within the spot.
        constexpr engine::Blend CUT{BlendFactor::ZERO, BlendFactor::ONE_MINUS_SRC_COLOR};
        box({100, 100}, SCREEN, engine::WHITE);
        box({100, 100}, {40, 40}, {0, 0, 0, 1}, CUT);
        // Green is weighted by one minus the alpha already there, and the old colour is dropped.
        // In the spot that gives 1 - 0, full green; elsewhere 1 - 1, black.
        box({100, 100}, SCREEN, GREEN, {BlendFactor::ONE_MINUS_DST_ALPHA, BlendFactor::ZERO});
    }

    // Declared before the layer, which is built from it.
    engine::Prop placement{engine};
    std::shared_ptr<engine::Layer> layer = std::make_shared<engine::Layer>(placement, SCREEN);
};

TEST_F(DrawnProps, OverlapTurnClipAndAdd) {
    box({30, 30}, {40, 40}, RED);
    // Scaling a colour scales its alpha too, so this is half covering green. Over red it gives 128
    // green plus half of 255 red; over black just the green.
    box({50, 30}, {40, 40}, GREEN * 0.5f);
    // The probe 15 right and 15 below the centre lies on the bar only if it turned clockwise, and
    // the one 25 to the right only if it did not turn.
    box({150, 40}, {60, 10}, RED).setRot(45);
    // The clip's far edges are exclusive: pixel 29, 119 is drawn, while column 30 and row 120 are
    // not.
    box({30, 120}, {40, 40}, GREEN).setScissorRect(Rect{{0, 0}, {30, 120}});
    // Box and clip do not overlap at all, so nothing may appear.
    box({30, 170}, {40, 40}, GREEN).setScissorRect(Rect{{100, 100}, {110, 110}});
    box({140, 140}, {40, 40}, RED);
    box({160, 140}, {40, 40}, GREEN, engine::BLEND_ADD);
    // The blue is multiplied by its alpha of 0.5 and added, so red stays at 255 and blue becomes
    // 128.
    box({140, 160}, {40, 20}, {0, 0, 1, 0.5f}, engine::BLEND_ALPHA_ADD);

    drive::Canvas canvas(engine, SCREEN);
    canvas.draw();
    const struct {
        const char* what;
        int x, y, r, g, b;
    } probes[] = {
        {"under", 20, 30, 255, 0, 0},
        {"half over", 40, 30, 127, 128, 0},
        {"half alone", 60, 30, 0, 128, 0},
        {"turned clockwise", 165, 55, 255, 0, 0},
        {"turned away", 175, 40, 0, 0, 0},
        {"inside the clip", 29, 119, 0, 255, 0},
        {"right of the clip", 30, 119, 0, 0, 0},
        {"below the clip", 29, 120, 0, 0, 0},
        {"clipped whole", 30, 170, 0, 0, 0},
        {"added", 150, 130, 255, 255, 0},
        {"added by alpha", 130, 155, 255, 0, 128},
    };
    for (const auto& [what, x, y, r, g, b] : probes)
        EXPECT_THAT(canvas.pixel(x, y), IsColor(r, g, b)) << what;
}

TEST_F(DrawnProps, DestinationAlphaWorksOnACanvas) {
    spotlight();
    drive::Canvas canvas(engine, SCREEN);
    canvas.draw();
    EXPECT_THAT(canvas.pixel(100, 100), IsColor(0, 255, 0));
    EXPECT_EQ(canvas.pixel(20, 20), DARK);
}

TEST_F(DrawnProps, DestinationAlphaWorksInAWindowWithNoAlphaOfItsOwn) {
    spotlight();
    // The video must come up before the window and outlive it, which the order of these locals
    // ensures.
    const host::sdl::Video video(host::sdl::Video::UNSEEN);
    const host::sdl::Handle<SDL_Window> window(SDL_CreateWindow("", 0, 0, 400, 300, SDL_WINDOW_OPENGL));
    host::Renderer renderer(engine, *window, 0);
    renderer.draw();
    // The layer is scaled by 1.5 to fit the height of 300, so its middle falls on 200, 150. The
    // spot reaches 30 pixels from there, and the second probe lies 50 above, outside it.
    EXPECT_THAT(drive::readPixel(renderer, 200, 150), IsColor(0, 255, 0));
    EXPECT_EQ(drive::readPixel(renderer, 200, 100), DARK);
}

TEST_F(DrawnProps, AreScaledToFitBetweenBarsWithTheirClips) {
    // Three times the size of the screen, so it would spill into the bars if they were not kept
    // clear.
    box({100, 100}, SCREEN * 3, RED);
    box({100, 100}, SCREEN, GREEN).setScissorRect(Rect{{50, 50}, {100, 100}});
    drive::Canvas canvas(engine, {600, 400});
    canvas.draw();
    // At twice its size the layer is 400 wide and sits between columns 100 and 499, with a bar of
    // 100 on either side.
    for (const int x : {99, 500}) EXPECT_EQ(canvas.pixel(x, 200), DARK) << x;
    for (const int x : {100, 199, 300, 499}) EXPECT_THAT(canvas.pixel(x, 150), IsColor(255, 0, 0)) << x;
    // The clip is scaled and shifted with the layer: 50 to 100 becomes 200 to 300, so columns 200
    // and 299 are the first and last green ones.
    for (const int x : {200, 299}) EXPECT_THAT(canvas.pixel(x, 150), IsColor(0, 255, 0)) << x;
}

TEST_F(DrawnProps, PicturesArePremultipliedTintedAndQuantized) {
    const auto glass = writePng("glass.png", {255, 0, 0, 128});
    const auto wall = writePng("wall.png", {8, 200, 0, 255});
    box({100, 100}, SCREEN, {0, 0, 1, 1});
    picture(glass, {30, 30});
    picture(wall, {80, 30});
    picture(wall, {130, 30}).setColor(engine::WHITE * 0.5f);
    // With four bits to a channel, 15 falls to 0 while 254 keeps the highest value, 15 of 15. The
    // result is opaque black, and no blue shows through.
    picture(writePng("fine.png", {15, 0, 0, 254}), {30, 80}, {.quantize = true});

    drive::Canvas canvas(engine, SCREEN);
    canvas.draw();
    // Red counts for 128 of 255, and the blue behind it keeps the other 127.
    EXPECT_THAT(canvas.pixel(30, 30), IsColor(128, 0, 127));
    EXPECT_THAT(canvas.pixel(80, 30), IsColor(8, 200, 0));
    EXPECT_THAT(canvas.pixel(130, 30), IsColor(4, 100, 127));
    EXPECT_THAT(canvas.pixel(30, 80), IsColor(0, 0, 0));
}

TEST_F(DrawnProps, TextWrapsAndShowsGlyphsThatComeLater) {
    const auto text = std::make_shared<engine::TextBox>();
    // The box is 100 wide, which holds the first word but not both, so the second has to wrap.
    text->restyle() = {
        .font = engine::loadTrueTypeFont(engine.asset("fonts/arial-rounded.ttf"), engine.textures),
        .size = 40,
        .rect = {{}, {100, 200}}};
    add(text, {});
    drive::Canvas canvas(engine, SCREEN);
    // Names the ink in a field of 100 by 50 by looking at every second pixel. White text counts as
    // both red and green, green text as green alone. More than 30 hits are needed, so a few stray
    // pixels do not count.
    const auto inkIn = [&](int left, int top) {
        int red = 0;
        int green = 0;
        for (int y = top; y < top + 50; y += 2) {
            for (int x = left; x < left + 100; x += 2) {
                const Pixel pixel = canvas.pixel(x, y);
                red += pixel[0] > 200;
                green += pixel[1] > 200;
            }
        }
        return std::string(red > 30 ? "r" : "") + (green > 30 ? "g" : "");
    };

    text->setString("HH");
    canvas.draw();
    EXPECT_EQ(inkIn(0, 0), "rg");
    EXPECT_EQ(inkIn(0, 50), "");

    // The new letters are first needed after a draw has already taken place, so the glyphs that
    // the renderer holds must be brought up to date. The green also tells the second word from the
    // first.
    text->setString("HH <c:00ff00>MN</>");
    canvas.draw();
    EXPECT_EQ(inkIn(0, 0), "rg");
    EXPECT_EQ(inkIn(100, 0), "");
    EXPECT_EQ(inkIn(0, 50), "g");
}

TEST_F(DrawnProps, APictureThatIsCutShortIsReportedByName) {
    drive::Canvas canvas(engine, SCREEN);
    for (const std::string name : {"splash/game-splash-320x480.jpg", "effects/particles/bomb/wave@2x.png",
                                   "dialog/dialog-asset-vexo@1x.webp"}) {
        const std::string bytes = engine::readFile(engine.asset("images/" + name)).value();
        // Adding the picture does not report the damage yet; the exception is expected from the
        // draw that follows.
        engine::Prop& prop = picture(folder.write(name, bytes.substr(0, bytes.size() / 2)), {});
        EXPECT_THAT([&] { canvas.draw(); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
        // Without this the damaged picture would still be on the layer, and the next draw could
        // fail on it instead of on the next file.
        prop.dispose();
    }
}

TEST_F(DrawnProps, TexturesOutliveTheirRenderer) {
    picture(writePng("wall.png", {0, 200, 0, 255}), {30, 30});
    // The first canvas is destroyed at the end of its round while the prop and its texture live
    // on, so the second one must be able to show the picture anew.
    for (int round = 0; round < 2; ++round) {
        drive::Canvas canvas(engine, SCREEN);
        canvas.draw();
        EXPECT_THAT(canvas.pixel(30, 30), IsColor(0, 200, 0));
    }
}

}  // namespace
