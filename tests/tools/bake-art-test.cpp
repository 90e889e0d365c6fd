/*
 * Tests the art bake from its single steps up to a whole run on disk. The packer, atlas and sheet
 * tests work in memory: they run one step on known sizes or pictures and read the pixels back. The
 * ArtBake tests write a small set of sources, bake them and judge the returned count, the files in
 * out or the error text. Bakes within one test share sources, results and cache, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include "bake-art/atlas.hpp"
#include "bake-art/bakery.hpp"
#include "bake-art/sheets/sheets.hpp"

namespace bake {
namespace {

// Passes if the action throws a std::exception with the given part anywhere in its message, so a
// test can leave out the folder before a file's name. Exceptions of other types pass through.
testing::AssertionResult failsWith(const std::function<void()>& action, const std::string& part) {
    try {
        action();
    } catch (const std::exception& fault) {
        if (std::string(fault.what()).find(part) != std::string::npos) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "failed with: " << fault.what();
    }
    return testing::AssertionFailure() << "did not fail";
}

Bitmap filled(Size size, Rect area, const std::function<Pixel(int, int)>& pixelAt) {
    Bitmap bitmap(size.width, size.height);
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return bitmap;
}

TEST(ArtPacker, FillsMostOfABinWithoutOverlap) {
    constexpr Size bin{256, 256};
    std::minstd_rand random(7);
    const auto side = [&] { return 4 + static_cast<int>(random() % 40); };
    std::vector<Size> sizes;
    // Stops once the areas sum to at least 57671 of the bin's 65536 pixels. The last rectangle is
    // at most 43 by 43, so the sum stays under 91 percent.
    for (int area = 0; area < bin.width * bin.height * 88 / 100;) {
        sizes.push_back({side(), side()});
        area += sizes.back().width * sizes.back().height;
    }

    for (const bool mayRotate : {false, true}) {
        const auto placements = packRectangles(sizes, bin, mayRotate);
        ASSERT_TRUE(placements);
        Bitmap taken(bin.width, bin.height);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const auto [area, rotated] = (*placements)[i];
            ASSERT_TRUE(mayRotate || !rotated);
            // A rotated placement has its sides swapped: a 30 by 8 rectangle gets an area 8 wide
            // and 30 high.
            ASSERT_EQ(sizes[i], (rotated ? Size{area.height, area.width} : Size{area.width, area.height}));
            ASSERT_TRUE(area.x >= 0 && area.y >= 0 && area.right() <= bin.width &&
                        area.bottom() <= bin.height);
            for (int y = area.y; y < area.bottom(); ++y) {
                // Each pixel counts its visitors: the first rectangle reads 0 and leaves 1, so a
                // second one there reads 1 and fails.
                for (int x = area.x; x < area.right(); ++x) ASSERT_EQ(taken.at(x, y)++, 0u);
            }
        }
    }
}

TEST(ArtAtlas, DescriptorLeadsBackToATrimmedAndRotatedFrameInEveryPack) {
    // Only on its side does the frame fit this narrow atlas.
    const AtlasPlan plan{"atlases.list:1", "test", "images/test", {16, 64}, "png", true, true};
    // Column and row go into separate bytes, so no two pixels of the frame share a colour: (10, 7)
    // becomes 0xff000a1c. A turned, mirrored or shifted frame cannot match.
    const Bitmap master = filled({96, 48}, {9, 6, 70, 13}, [](int x, int y) {
        return 0xff000000 | static_cast<Pixel>(x << 8 | y * 4);
    });
    const Atlas atlas = buildAtlas(plan, {{"wide.png", master}});

    for (const Pack pack : packs) {
        const std::string text = describeAtlas(atlas, pack);
        Rect kept;
        Size source;
        double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        ASSERT_EQ(10, std::sscanf(text.c_str() + text.find("spriteColorRect"),
                                  "spriteColorRect = { x = %d, y = %d, width = %d, height = %d }, "
                                  "uvRect = { u0 = %lf, v0 = %lf, u1 = %lf, v1 = %lf }, "
                                  "spriteSourceSize = { width = %d, height = %d }",
                                  &kept.x, &kept.y, &kept.width, &kept.height, &u0, &v0, &u1, &v1,
                                  &source.width, &source.height));
        EXPECT_NE(text.find("spriteTrimmed = true"), std::string::npos);
        EXPECT_NE(text.find("textureRotated = true"), std::string::npos);

        // As the game draws it: the frame's top left is at (u1, v0) and its top right at (u1, v1).
        const Bitmap image = shrink(atlas.master, masterScale / pack.scale);
        // Undoes the rotation by letting y choose u and x choose v. The 0.5 aims at a pixel's
        // middle, so that rounding in the printed values does not tip the cast into a neighbour.
        const Bitmap drawn = filled(source, kept, [&](int x, int y) {
            const double u = std::lerp(u1, u0, (y - kept.y + 0.5) / kept.height);
            const double v = std::lerp(v0, v1, (x - kept.x + 0.5) / kept.width);
            return image.at(static_cast<int>(u * image.width), static_cast<int>(v * image.height));
        });
        // Outside kept the redrawn canvas is blank, so this also fails if trimming cut off
        // something visible.
        EXPECT_EQ(drawn.pixels, shrink(master, masterScale / pack.scale).pixels) << pack.suffix;
    }
}

TEST(ArtAtlas, FilteringAtTheSmallestPackNeverReachesANeighbour) {
    constexpr Size size{24, 24};
    std::vector<FrameMaster> masters;
    const auto colourOf = [](std::size_t i) { return 0xff000001 + static_cast<Pixel>(i); };
    for (std::size_t i = 0; i < 8; ++i) {
        const Rect area = i % 2 ? Rect{0, 0, 24, 24} : Rect{4, 4, 16, 16};
        masters.push_back({std::to_string(i), filled(size, area, [&](int, int) { return colourOf(i); })});
    }
    const Atlas atlas = buildAtlas({"", "test", "test", {52, 52}, "png", true, false}, masters);

    const Bitmap image = shrink(atlas.master, masterScale);
    for (std::size_t i = 0; i < masters.size(); ++i) {
        const Rect area = atlas.frames[i].stored.area;
        const bool fillsCanvas = i % 2;
        // Looks one pixel beyond the stored area, as linear filtering can. A frame that fills its
        // canvas must find its own colour there, or its edge would fade; one with an empty margin
        // may also find nothing.
        for (const Pixel pixel :
             crop(image, {area.x - 1, area.y - 1, area.width + 2, area.height + 2}).pixels) {
            ASSERT_TRUE(pixel == colourOf(i) || (pixel == 0 && !fillsCanvas)) << "frame " << i;
        }
    }
}

TEST(ArtSheets, EveryFrameMovesAndStaysInsideItsTile) {
    for (const sheets::Sheet& sheet : sheets::allSheets()) {
        const Bitmap master = sheets::drawSheet(sheet);
        const int edge = master.width / sheet.columns;
        Bitmap previous;
        for (int i = 0; i < sheet.frames; ++i) {
            // Frames run row by row: with 4 columns, frame 6 is at column 6 % 4 = 2 and row 6 / 4
            // = 1.
            Bitmap tile = crop(master, {i % sheet.columns * edge, i / sheet.columns * edge, edge, edge});
            const Rect seen = visibleBounds(tile);
            EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.right() < edge && seen.bottom() < edge)
                << sheet.name << ", frame " << i;
            EXPECT_TRUE(tile.pixels != previous.pixels) << sheet.name << ", frame " << i;
            previous = std::move(tile);
        }
    }
}

// Gives each test its own folder and removes it afterwards. A test changes a source by writing
// over it and gets the starting set back with writeSources().
class ArtBake : public testing::Test {
protected:
    ArtBake() {
        std::string folder = (fs::temp_directory_path() / "palmora-art-XXXXXX").string();
        root_ = mkdtemp(folder.data());
        writeSources();
    }

    ~ArtBake() override { fs::remove_all(root_); }

    void writeSources() {
        write("atlases.list", "atlas toys images/toys 32x32 webp trim");
        write("shared/palette.list", "ink #010203\nramp red #fee #f88 #f00 #800 #400");
        write("shared/defs.svg", "<defs/>");
        write("toys/pictures.list", "frame toys \"a ball.png\" ball.svg hue=red\nimage sky jpg sky.svg");
        write("toys/sky.svg", svg("<rect width='8' height='8' fill='${ink}'/>"));
        // No colour or parameter is called "ignored", so the bake can succeed only if comments are
        // left alone.
        write("toys/ball.svg", svg("<!-- ${ignored}\n-->\n<?include parts/disc.svg rim=${hue.dark}?>"));
        write("toys/parts/disc.svg", "<circle r='${size:6}' stroke='${rim}' fill='url(#${hue}-radial)'/>");
    }

    static std::string svg(const std::string& body, const std::string& size = "8") {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + size + "' height='8'>\n" + body + "</svg>";
    }

    void write(const std::string& file, const std::string& text) { writeFile(root_ / "art" / file, text); }
    std::string baked(const std::string& file) { return readFile(root_ / "out" / file, "test"); }
    int bake() { return bakeAll({root_ / "art", root_ / "out", root_ / "cache", std::nullopt, "1"}); }

    fs::path root_;
};

TEST_F(ArtBake, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    // Of these nine results, six belong to the toys atlas and three to the sky, as the next bakes
    // show.
    EXPECT_EQ(bake(), 9);
    EXPECT_EQ(bake(), 0);
    const std::string first = baked("images/toys@2x.webp");

    write("toys/parts/disc.svg", "<circle r='3'/>");
    // The list names only ball.svg, so a change in a file that it includes has to be noticed too.
    EXPECT_EQ(bake(), 6);
    EXPECT_NE(baked("images/toys@2x.webp"), first);

    writeSources();
    fs::remove(root_ / "out/sky@1x.jpg");
    // Six for the atlas, whose source has changed back, and three for the sky, though just one of
    // its files is gone.
    EXPECT_EQ(bake(), 9);
    EXPECT_EQ(baked("images/toys@2x.webp"), first);

    writeFile(root_ / "out/audio/tick.wav", "not ours");
    write("toys/pictures.list", "frame toys \"a ball.png\" ball.svg hue=red");
    // The ball's own line is unchanged, so nothing is made anew. Removing the sky's files does not
    // count, and a file that the bake did not write stays.
    EXPECT_EQ(bake(), 0);
    EXPECT_FALSE(fs::exists(root_ / "out/sky@2x.jpg"));
    EXPECT_TRUE(fs::exists(root_ / "out/audio/tick.wav"));
}

TEST_F(ArtBake, FaultsNameTheirFileAndLine) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"toys/parts/disc.svg", "\n<g fill='${hue.pale}'/>", "disc.svg:2: no parameter or colour"},
        {"toys/parts/disc.svg", "<g>\n\n</path>\n", "disc.svg:3: "},
        {"toys/parts/disc.svg", "<?include disc.svg?>", "disc.svg:1: includes run in a circle"},
        {"toys/ball.svg", svg("<!--\n-->\n<?include gone.svg?>"), "ball.svg:4: cannot read"},
        {"toys/ball.svg", svg("", "7"), "ball.svg: the width and height must be even"},
        {"toys/ball.svg", svg("<rect width='40' height='8'/>", "40"),
         "atlases.list:1: atlas 'toys' overflows"},
        {"toys/pictures.list", "# toys\nimage sky png gone.svg", "pictures.list:2: cannot read"},
        {"toys/pictures.list", "frame tools a.png sky.svg", "pictures.list:1: no atlas is called 'tools'"},
        {"toys/pictures.list", "frame toys a sky.svg\nframe toys a sky.svg",
         "pictures.list:2: 'a' is also made"},
    };
    for (const auto& [file, text, message] : cases) {
        // Repairs what the case before broke, or the bake could stop at that fault instead.
        writeSources();
        write(file, text);
        EXPECT_TRUE(failsWith([&] { bake(); }, message)) << message;
    }
}

}  // namespace
}  // namespace bake
