/*
 * Answers line metrics, advances, kerning and glyph pictures for a scalable font through FreeType.
 * Advances, kerning and pictures are looked up in maps first, and FreeType is asked only for a key
 * not yet seen. Advances and kerning stay in font units, so one entry serves every size, while
 * pictures are kept per size. A new picture is painted into a page from the texture store, and the
 * result points at that page and at the glyph's rectangle on it.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <map>
#include <stdexcept>

#include "engine/font.hpp"
#include "engine/kerning-table.hpp"

namespace engine {
namespace {

constexpr int PAGE_EDGE = 1024;
constexpr int GUTTER = 2;  // keeps filtering from reaching a neighbour

// The first call passes no buffer and only learns the table's length; the second fills a buffer of
// that length. If either fails, a default-made table is returned.
KerningTable readKerningTable(FT_Face face) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> bytes(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, bytes.data(), &length) != 0) return {};
    return KerningTable(std::move(bytes));
}

class TrueTypeFont final : public Font {
public:
    TrueTypeFont(const std::filesystem::path& file, TextureStore& textures) : textures_(textures) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        // Each handle goes to its owner as soon as it exists, so the throw below still releases
        // whatever was opened.
        if (FT_Init_FreeType(&library) == 0) library_.reset(library);
        if (library_ && FT_New_Face(library, file.c_str(), 0, &face) == 0) face_.reset(face);
        if (!face_ || !FT_IS_SCALABLE(face)) throw std::runtime_error("corrupt font " + file.string());
        kerningTable_ = readKerningTable(face);
    }

    Line line(float size) override {
        return {std::round(scaled(face_->ascender, size)), std::round(scaled(face_->height, size))};
    }

    float advance(char32_t code, float size) override {
        const auto [entry, isNew] = advances_.try_emplace(code);
        // FT_LOAD_NO_SCALE yields font units, which is why the key needs no size.
        if (isNew) FT_Get_Advance(face_.get(), indexOf(code), FT_LOAD_NO_SCALE, &entry->second);
        return scaled(entry->second, size);
    }

    float kerning(char32_t left, char32_t right, float size) override {
        const auto [entry, isNew] = kernings_.try_emplace({left, right});
        if (isNew) entry->second = kerningUnits(indexOf(left), indexOf(right));
        return scaled(entry->second, size);
    }

    Glyph glyph(char32_t code, float size) override {
        // The size is matched exactly, so 20 and 20.5 make separate pictures. An empty result is
        // stored too, and a space is not rasterized again.
        const auto [entry, isNew] = glyphs_.try_emplace({size, code});
        if (isNew) entry->second = rasterize(code, size);
        return entry->second;
    }

private:
    FT_UInt indexOf(char32_t code) const { return FT_Get_Char_Index(face_.get(), code); }

    // With 2048 units per em, 1024 units at size 20 become 1024 * 20 / 2048 = 10.
    float scaled(FT_Pos units, float size) const {
        return static_cast<float>(units) * size / static_cast<float>(face_->units_per_EM);
    }

    FT_Pos kerningUnits(FT_UInt left, FT_UInt right) const {
        // Once a GPOS table is in use its answer is final, and FreeType's own kerning is not
        // asked.
        if (!kerningTable_.empty()) return kerningTable_.adjustment(left, right);
        FT_Vector shift{};
        FT_Get_Kerning(face_.get(), left, right, FT_KERNING_UNSCALED, &shift);
        return shift.x;
    }

    Glyph rasterize(char32_t code, float size) {
        // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: size 20 is
        // passed as 1280 and gives 20 pixels per em.
        if (FT_Set_Char_Size(face_.get(), 0, std::lround(size * 64), 72, 72) != 0 ||
            FT_Load_Char(face_.get(), code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            return {};
        }
        const FT_GlyphSlotRec& slot = *face_->glyph;
        const int width = static_cast<int>(slot.bitmap.width);
        const int height = static_cast<int>(slot.bitmap.rows);
        // The largest side that fits between the gutters is 1024 - 4 = 1020 pixels.
        if (width == 0 || height == 0 || std::max(width, height) > PAGE_EDGE - 2 * GUTTER) return {};

        Texture& page = makeRoom(width, height);
        for (std::ptrdiff_t row = 0; row < height; ++row) {
            // Source rows are a pitch apart, which may exceed the width, while page rows are
            // PAGE_EDGE apart.
            std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, width,
                        page.coverage.begin() + (shelfTop_ + row) * PAGE_EDGE + shelfEnd_);
        }
        // The top of an empty range means nothing and must not enter the minimum: from 0 and 0, a
        // glyph 12 high at row 40 gives 40 to 52.
        page.dirtyTop = page.dirtyTop < page.dirtyBottom ? std::min(page.dirtyTop, shelfTop_) : shelfTop_;
        page.dirtyBottom = std::max(page.dirtyBottom, shelfTop_ + height);

        // A clear pixel all round keeps the edges soft when the text is scaled or turned.
        const Vec2 extent{static_cast<float>(width + 2), static_cast<float>(height + 2)};
        const Vec2 inPage{static_cast<float>(shelfEnd_ - 1), static_cast<float>(shelfTop_ - 1)};
        // FreeType measures bitmap_top upward from the baseline, hence the minus sign. The extra
        // -1 matches the clear pixel included in inPage.
        const Vec2 corner{static_cast<float>(slot.bitmap_left - 1), static_cast<float>(-slot.bitmap_top - 1)};
        shelfEnd_ += width + GUTTER;
        shelfHeight_ = std::max(shelfHeight_, height);
        return {&page,
                {{corner, corner + extent},
                 Quad::corners({inPage / page.size(), (inPage + extent) / page.size()})}};
    }

    /// Glyphs of every size share the pages, shelf by shelf, so that labels batch together.
    Texture& makeRoom(int width, int height) {
        // The shelf is wrapped before the page is checked, because the new shelf may itself lie
        // too low. From top 900 and height 60 it starts at 962, and a glyph 70 high then needs a
        // new page.
        if (shelfEnd_ + width + GUTTER > PAGE_EDGE) startShelf(shelfTop_ + shelfHeight_ + GUTTER);
        if (pages_.empty() || shelfTop_ + height + GUTTER > PAGE_EDGE) {
            pages_.push_back(textures_.blank(PAGE_EDGE, PAGE_EDGE));
            startShelf(GUTTER);
        }
        return *pages_.back();
    }

    void startShelf(int top) {
        shelfTop_ = top;
        shelfEnd_ = GUTTER;
        shelfHeight_ = 0;
    }

    TextureStore& textures_;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    // Declared after library_, so it is destroyed first: FT_Done_FreeType would free the face, and
    // closing it afterwards would touch freed memory.
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face_{nullptr, FT_Done_Face};
    KerningTable kerningTable_;
    std::map<char32_t, FT_Fixed> advances_;
    std::map<std::pair<char32_t, char32_t>, FT_Pos> kernings_;
    std::map<std::pair<float, char32_t>, Glyph> glyphs_;
    // Cached glyphs point into these pages, so full ones are kept; only the last is still painted.
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfTop_ = 0;
    int shelfEnd_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace

std::shared_ptr<Font> loadTrueTypeFont(const std::filesystem::path& file, TextureStore& textures) {
    return std::make_shared<TrueTypeFont>(file, textures);
}

}  // namespace engine
