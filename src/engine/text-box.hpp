#pragma once

#include <limits>
#include <string>

#include "engine/deck.hpp"
#include "engine/font.hpp"

namespace engine {

enum class Justify { START, CENTER, END };

/// UTF-8 text wrapped and aligned in a rectangle. "<c:RRGGBB>" opens a coloured run and "</>" closes it.
class TextBox final : public Deck {
public:
    /// A soft dark rim under every letter, so that a text reads over any picture. Measured in ems, so that
    /// it keeps to the text at any size: a spread of 0.1 is a rim 3 pixels wide on letters of 30.
    struct Halo {
        Color color{0, 0, 0, 0.8f};  ///< Of the rim where it is thickest.
        float spread = 0.1f;
        Vec2 offset;  ///< Of the rim from the letter: a shadow falls away from the light.
    };

    struct Style {
        std::shared_ptr<Font> font;
        float size = 24;  ///< Pixels.
        Rect rect;
        Justify horizontal = Justify::START;
        Justify vertical = Justify::START;
        /// Wraps at the narrowest width that needs no more lines, so that the lines come out about as long
        /// as each other, rather than a full line over a word or two.
        bool balanced = false;
        std::optional<Halo> halo;
        /// Added to every space, in ems. A condensed face set small, with a rim round its letters, runs
        /// its words together.
        float wordSpacing = 0;
        /// Of the letters' pictures, per unit of the box. The text is laid out in the box's units, and a box
        /// that shows larger or smaller on screen renders its letters at the pixels they cover there.
        float pixelsPerUnit = 1;
    };

    /// The text as a run of that colour, which multiplies the box's own. Alpha is left out.
    static std::string colored(Color color, std::string_view text);

    const Style& style() const { return style_; }
    /// For changing the style; the text is laid out again when next needed.
    Style& restyle();
    void setString(std::string text);

    /// The text without its markup.
    std::string plainText() const;
    /// The box around the lines of the first `length` characters; nothing if they are all blank.
    std::optional<Rect> stringBounds(std::size_t length = std::numeric_limits<std::size_t>::max()) const;

    void draw(DrawList& list, const Pen& pen, int index) const override;
    std::optional<Rect> bounds(int /*index*/) const override { return style_.rect; }

private:
    struct Letter {
        char32_t code = 0;
        std::size_t byte = 0;  ///< Where it starts in the text, and how many bytes it takes.
        std::size_t bytes = 1;
        Color color;
        Vec2 pen;  ///< On the baseline.
        float advance = 0;
    };

    const std::vector<Letter>& layout() const;
    /// Places the letters in lines that wrap at `width`, and returns how many lines there are.
    int setLines(float width) const;
    std::size_t setLine(std::size_t first, float baseline, float width) const;
    float balancedWidth() const;
    /// The letter's picture, in the box's units.
    Font::Glyph glyphOf(const Letter& letter) const;
    Vec2 originOf(const Letter& letter, const Pen& pen) const;
    void drawHalo(DrawList& list, const Pen& pen, const Halo& halo) const;

    Style style_;
    std::string text_;
    mutable std::vector<Letter> letters_;
    mutable bool isLaidOut_ = false;
};

}  // namespace engine
