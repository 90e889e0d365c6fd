/*
 * Reads a bitmap font from a text description and its page images, and serves metrics and glyphs
 * at any size. The constructor picks out lines by their tag, and their order matters: a character
 * needs the base line from `common` and its page already loaded. Values are stored at the font's
 * native size and scaled on request. A file that cannot be read counts as empty text and so ends
 * in the exception for a corrupt font.
 */
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/files.hpp"
#include "engine/font.hpp"

namespace engine {
namespace {

/// One line of the file: a tag, then `key=value` pairs.
struct Fields {
    std::string line;

    std::string_view text(const std::string& key) const {
        // The space before and the equals sign after make the key match whole: in `char id=65
        // xoffset=2 x=12`, the key `x` finds 12 and not 2.
        const std::size_t at = line.find(' ' + key + '=');
        if (at == std::string::npos) return {};
        std::string_view value = std::string_view(line).substr(at + key.size() + 2);
        // A bare value ends at the next space or the end of the line; a quoted one may contain
        // spaces.
        if (!value.starts_with('"')) return value.substr(0, value.find(' '));
        value.remove_prefix(1);
        return value.substr(0, value.find('"'));
    }

    int whole(const std::string& key) const {
        const std::string_view value = text(key);
        int number = 0;
        // A missing or unreadable value leaves the number at 0, and a fraction is cut off: `12.5`
        // gives 12.
        std::from_chars(value.data(), value.data() + value.size(), number);
        return number;
    }

    char32_t code(const std::string& key) const { return static_cast<char32_t>(whole(key)); }
    float number(const std::string& key) const { return static_cast<float>(whole(key)); }
    Vec2 pair(const std::string& x, const std::string& y) const { return {number(x), number(y)}; }
};

class BitmapFont final : public Font {
public:
    BitmapFont(const std::filesystem::path& file, TextureStore& textures) {
        std::istringstream lines(readFile(file).value_or(""));
        for (Fields fields; std::getline(lines, fields.line);) {
            if (fields.line.starts_with("info ")) {
                // The sign is dropped, so a size of -32 counts as 32.
                nativeSize_ = std::abs(fields.number("size"));
            } else if (fields.line.starts_with("common ")) {
                line_ = {fields.number("base"), fields.number("lineHeight")};
            } else if (fields.line.starts_with("page ")) {
                pages_[fields.whole("id")] = textures.load(file.parent_path() / fields.text("file"));
            } else if (fields.line.starts_with("char ")) {
                addCharacter(fields);
            } else if (fields.line.starts_with("kerning ")) {
                kernings_[{fields.code("first"), fields.code("second")}] = fields.number("amount");
            }
        }
        // A native size of 0 would make `zoom` divide by zero.
        if (nativeSize_ == 0 || characters_.empty())
            throw std::runtime_error("corrupt font " + file.string());
    }

    Line line(float size) override { return {line_.ascent * zoom(size), line_.height * zoom(size)}; }
    // An unknown code adds an empty character to the map, with an advance of 0.
    float advance(char32_t code, float size) override { return characters_[code].advance * zoom(size); }

    float kerning(char32_t left, char32_t right, float size) override {
        const auto found = kernings_.find({left, right});
        return found == kernings_.end() ? 0 : found->second * zoom(size);
    }

    Glyph glyph(char32_t code, float size) override {
        // Scales a copy, so the stored glyph stays at native size. At size 48 with a native 32, a
        // width of 20 becomes 30; the texture coordinates do not change.
        Glyph glyph = characters_[code].glyph;
        glyph.quad.rect = {glyph.quad.rect.min * zoom(size), glyph.quad.rect.max * zoom(size)};
        return glyph;
    }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    float zoom(float size) const { return size / nativeSize_; }

    void addCharacter(const Fields& fields) {
        const Texture* page = pages_[fields.whole("page")].get();
        // A character whose page has not been loaded is left out.
        if (!page) return;
        const Vec2 inPage = fields.pair("x", "y");
        const Vec2 extent = fields.pair("width", "height");
        // Moves the origin from the top of the line to the baseline: with a base of 26, a
        // `yoffset` of 6 becomes -20.
        const Vec2 corner = fields.pair("xoffset", "yoffset") - Vec2{0, line_.ascent};
        // Turns pixels into shares of the page: x = 128 on a page 512 wide gives 0.25.
        const Rect uv{inPage / page->size(), (inPage + extent) / page->size()};
        characters_[fields.code("id")] = {{page, {{corner, corner + extent}, Quad::corners(uv)}},
                                          fields.number("xadvance")};
    }

    float nativeSize_ = 0;
    Line line_;
    // Owns the textures to which the glyphs hold plain pointers, so the pages must live as long as
    // the characters.
    std::map<int, std::shared_ptr<Texture>> pages_;
    std::map<char32_t, Character> characters_;
    // Keyed by left and right character in that order, so a pair and its reverse are separate
    // entries.
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace

std::shared_ptr<Font> loadBitmapFont(const std::filesystem::path& file, TextureStore& textures) {
    return std::make_shared<BitmapFont>(file, textures);
}

}  // namespace engine
