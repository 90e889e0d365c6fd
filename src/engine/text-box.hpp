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
    struct Style {
        std::shared_ptr<Font> font;
        float size = 24;  ///< Pixels.
        Rect rect;
        Justify horizontal = Justify::START;
        Justify vertical = Justify::START;
    };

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
    std::size_t setLine(std::size_t first, float baseline) const;

    Style style_;
    std::string text_;
    mutable std::vector<Letter> letters_;
    mutable bool isLaidOut_ = false;
};

}  // namespace engine
