/*
 * Checks how the kit's managers find files and how long they keep what they loaded. Every test
 * drives one manager of a fresh kit against real files, either baked assets or ones written to its
 * own temporary folder. A texture lasts as long as somebody holds it, whereas a bitmap font stays
 * cached with no holder.
 */
#include "support/kit-fixture.hpp"
#include "support/tiny-font.hpp"

namespace qv {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;
using Managers = support::KitFixture;

TEST_F(Managers, AFileIsSoughtAtItsNameThenInTheSearchFoldersThenAtTheFallback) {
    ResourceManager& resources = kit.resourceManager;
    const std::string first = folder.write("first/note", "one").parent_path();
    const std::string second = folder.write("second/note", "two").parent_path();
    // A folder added twice counts once, so the first removePath() answers 1 and the second 0.
    for (const auto& path : {first, first, second}) resources.addPath(path);
    EXPECT_EQ(resources.readFile("note"), "one");
    EXPECT_EQ(resources.removePath(first), 1);
    EXPECT_EQ(resources.removePath(first), 0);
    EXPECT_EQ(resources.readFile("note"), "two");

    resources.clearPaths();
    EXPECT_EQ(resources.getFilePath("note", "unchecked"), "unchecked");
    EXPECT_THAT([&] { resources.readFile("note"); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(StartsWith("File not found error!"), testing::EndsWith("/note"))));
}

TEST_F(Managers, ATextureIsSharedForAsLongAsItIsHeld) {
    TextureManager& textures = kit.textureManager;
    const std::string path = "skins/scroll-bar.png";
    auto held = textures.request(path);
    EXPECT_EQ(textures.request(path), held);
    textures.remove(path);
    EXPECT_NE(textures.request(path), held);
    // The texture requested just before died with its statement, so this drops the last reference
    // and the bytes fall to zero.
    held.reset();
    EXPECT_EQ(engine.textures.bytes(), 0u);

    EXPECT_TRUE(textures.request(path, true)->options.quantize);
    // Nothing holds a texture between these requests, so each result has its own options. The
    // policy quantizes without being asked, and the third argument overrules both it and the
    // second.
    textures.policy = {.isForce16bit = true, .isAndroidSlowDevice = true};
    EXPECT_TRUE(textures.request(path)->options.quantize);
    EXPECT_FALSE(textures.request(path, true, true)->options.quantize);
    EXPECT_FALSE(textures.request(path)->options.linear);
}

TEST_F(Managers, AMissingTextureIsSoughtInTheExpansionFiles) {
    const auto file = folder.writePicture("pack-extra.png", 1, 1);
    EXPECT_THAT([&] { kit.textureManager.request("extra.png"); },
                ThrowsMessage<std::runtime_error>(StartsWith("File not found error!")));
    // A prefix rather than a folder: "pack-" and "extra.png" are joined with no separator.
    kit.textureManager.policy.expansionPath = folder.path() / "pack-";
    EXPECT_EQ(kit.textureManager.request("extra.png")->file, file);
}

TEST_F(Managers, TrueTypeFontsAreCachedByRequestAndBitmapFontsByPath) {
    FontManager& fonts = kit.fontManager;
    const auto font = fonts.request("arial-rounded", {24});
    EXPECT_EQ(font->uid, "fonts/arial-rounded.ttf$24$$");
    EXPECT_EQ(fonts.request("fonts/arial-rounded.ttf", {24}), font);
    EXPECT_NE(fonts.request("arial-rounded", {30}), font);

    const std::string bitmap = support::writeTinyFont(folder);
    // The result is dropped here, so the next request shows that the cache itself keeps the font:
    // asked for 40 points, it answers with the one made for 20.
    fonts.request(bitmap, {20});
    EXPECT_EQ(fonts.request(bitmap, {40})->request.points, 20);
    EXPECT_THROW(fonts.request("no-such-font"), std::runtime_error);
}

}  // namespace
}  // namespace qv
