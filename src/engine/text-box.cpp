/*
 * Parses marked-up UTF-8 into letters, wraps and aligns them in a rectangle, and draws them over
 * an optional halo. setString does the parsing once; positions are worked out lazily by layout and
 * kept until the text or style changes. Balancing tries several widths on the same mutable
 * letters, each trial overwriting the last, so layout must finish with a pass at the chosen width.
 * Layout needs a font, which draw and stringBounds check for before they ask for it.
 */
#include "engine/text-box.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::string_view COLOR_OPEN = "<c:";
constexpr std::string_view COLOR_CLOSE = "</>";
// The 7 is six hex digits and the closing bracket, so "<c:ff8000>" takes 10 bytes.
constexpr std::size_t COLOR_OPEN_LENGTH = COLOR_OPEN.size() + 7;

std::optional<Color> colorTagAt(std::string_view text) {
    if (!text.starts_with(COLOR_OPEN) || text.size() < COLOR_OPEN_LENGTH) return std::nullopt;
    const char* end = text.data() + COLOR_OPEN_LENGTH - 1;
    unsigned rgb = 0;
    // Parsing has to stop exactly at the bracket, so a tag with a non-hex character among its six
    // places is refused and stays visible as text.
    if (*end != '>' || std::from_chars(text.data() + COLOR_OPEN.size(), end, rgb, 16).ptr != end)
        return std::nullopt;
    // For ff8000 the shifts by 16, 8 and 0 pick out 255, 128 and 0, giving 1, about 0.5 and 0.
    const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return Color{channel(16), channel(8), channel(0), 1};
}

/// The first character and its length in bytes.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // The leading one bits of the first byte give the sequence length. ASCII has none and a stray
    // continuation byte has one; both, like a sequence cut off by the end of the text, are taken
    // as a single byte, so the caller always moves on.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) return {lead, 1};
    // The mask strips the length bits from the lead, and each later byte adds six bits: e2 82 ac
    // starts as 2, becomes 130, then 8364, the euro sign.
    char32_t code = lead & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<std::uint8_t>(text[i]) & 0x3fu);
    return {code, length};
}

// Room is negative when the content is too big: centred content then sticks out equally on both
// sides, and END content sticks out at the start.
float justified(Justify justify, float room) {
    return justify == Justify::START ? 0 : justify == Justify::CENTER ? room / 2 : room;
}

bool isBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

}  // namespace

std::string TextBox::colored(Color color, std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string run(COLOR_OPEN);
    for (const float channel : {color.r, color.g, color.b}) {
        // Clamping keeps the value within 255, so both digit lookups stay in range; 0.5 becomes
        // 128, written "80".
        const auto value = static_cast<std::size_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        run += DIGITS[value >> 4];
        run += DIGITS[value & 15];
    }
    return run.append(">").append(text).append(COLOR_CLOSE);
}

TextBox::Style& TextBox::restyle() {
    isLaidOut_ = false;
    return style_;
}

void TextBox::setString(std::string text) {
    text_ = std::move(text);
    isLaidOut_ = false;
    letters_.clear();
    // A stack of open runs. White at the bottom is never popped, so a closing tag with no open run
    // is kept as ordinary text, and a nested colour replaces the outer one until it closes.
    std::vector<Color> colors{WHITE};
    for (std::size_t at = 0; at < text_.size();) {
        const std::string_view rest = std::string_view(text_).substr(at);
        if (const auto color = colorTagAt(rest)) {
            colors.push_back(*color);
            at += COLOR_OPEN_LENGTH;
        } else if (colors.size() > 1 && rest.starts_with(COLOR_CLOSE)) {
            colors.pop_back();
            at += COLOR_CLOSE.size();
        } else {
            const auto [code, bytes] = decodeUtf8(rest);
            letters_.push_back({.code = code, .byte = at, .bytes = bytes, .color = colors.back()});
            at += bytes;
        }
    }
}

std::string TextBox::plainText() const {
    std::string plain;
    for (const Letter& letter : letters_) plain.append(text_, letter.byte, letter.bytes);
    return plain;
}

/// Places as many letters from `first` on as fit one line, and returns the next line's first.
std::size_t TextBox::setLine(std::size_t first, float baseline, float width) const {
    std::size_t end = first;
    std::optional<std::size_t> lastGap;
    for (float x = 0; end < letters_.size(); ++end) {
        Letter& letter = letters_[end];
        // Kerning applies only within a line, so the first letter of each line starts at zero.
        if (end > first) x += style_.font->kerning(letters_[end - 1].code, letter.code, style_.size);
        letter.pen = {x, baseline};
        letter.advance = letter.code == '\n' ? 0 : style_.font->advance(letter.code, style_.size);
        if (letter.code == ' ') letter.advance += style_.wordSpacing * style_.size;
        x += letter.advance;
        if (letter.code == '\n') {
            // A newline belongs to the line it ends, so the next line starts after it.
            ++end;
            break;
        }
        if (letter.code == ' ') {
            // A space never forces a wrap itself; it may hang past the width.
            lastGap = end;
        } else if (x > width && end > first) {
            // Goes back to just after the last space, and the next line places the letters after
            // it again: if the d of "ab cd" is too wide, end drops from 4 to 3 and c starts the
            // next line. Without a space the word is cut here. The first letter is kept however
            // wide it is, or the caller would loop forever.
            if (lastGap) end = *lastGap + 1;
            break;
        }
    }

    // Trailing blanks are left out, or they would push centred and end-aligned lines off their
    // place.
    float used = 0;
    for (std::size_t i = first; i < end; ++i) {
        if (!isBlank(letters_[i].code)) used = letters_[i].pen.x + letters_[i].advance;
    }
    // Aligns in the whole rectangle, not in the wrapping width, which may be narrower when
    // balanced.
    const float left = style_.rect.min.x + justified(style_.horizontal, style_.rect.size().x - used);
    for (std::size_t i = first; i < end; ++i) letters_[i].pen.x += left;
    return end;
}

int TextBox::setLines(float width) const {
    const Font::Line line = style_.font->line(style_.size);
    int lines = 0;
    for (std::size_t next = 0; next < letters_.size(); ++lines) {
        // Baselines count from a top of zero; layout moves them into the rectangle afterwards.
        next = setLine(next, static_cast<float>(lines) * line.height + line.ascent, width);
    }
    return lines;
}

float TextBox::balancedWidth() const {
    const float width = style_.rect.size().x;
    const int lines = setLines(width);
    if (lines < 2) return width;

    // No narrower than the longest word, which would then be cut.
    float longest = 0;
    float word = 0;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        if (isBlank(letter.code)) {
            word = 0;
            continue;
        }
        if (word > 0) word += style_.font->kerning(letters_[i - 1].code, letter.code, style_.size);
        word += style_.font->advance(letter.code, style_.size);
        longest = std::max(longest, word);
    }
    // The longest word already needs the full width, so there is nothing to narrow.
    if (longest >= width) return width;
    if (setLines(longest) <= lines) return longest;

    // Wrapping at a greater width never takes more lines.
    constexpr float CLOSE_ENOUGH = 0.25f;  // pixels
    // Low is known to need too many lines and high to fit, and the search keeps it so; a gap of
    // 200 pixels closes in 10 halvings.
    float low = longest;
    float high = width;
    while (high - low > CLOSE_ENOUGH) {
        const float middle = (low + high) / 2;
        (setLines(middle) <= lines ? high : low) = middle;
    }
    return high;
}

const std::vector<TextBox::Letter>& TextBox::layout() const {
    if (isLaidOut_) return letters_;
    const float width = style_.balanced ? balancedWidth() : style_.rect.size().x;
    // This pass assigns every position afresh, wiping out the balancing trials, so the shift by
    // top below is added only once.
    const float height = static_cast<float>(setLines(width)) * style_.font->line(style_.size).height;
    const float top = style_.rect.min.y + justified(style_.vertical, style_.rect.size().y - height);
    for (Letter& letter : letters_) letter.pen.y += top;
    isLaidOut_ = true;
    return letters_;
}

std::optional<Rect> TextBox::stringBounds(std::size_t length) const {
    if (!style_.font) return std::nullopt;
    const Font::Line line = style_.font->line(style_.size);
    std::optional<Rect> box;
    // The length counts letters, including spaces and newlines but not markup.
    for (const Letter& letter : std::span(layout()).first(std::min(length, letters_.size()))) {
        if (isBlank(letter.code)) continue;
        const Vec2 corner = letter.pen - Vec2{0, line.ascent};
        if (!box) box = {corner, corner};
        box->min.x = std::min(box->min.x, corner.x);
        // Lines only go downward, so the first visible letter fixes the top and the latest one the
        // bottom.
        box->max = {std::max(box->max.x, corner.x + letter.advance), corner.y + line.height};
    }
    return box;
}

Font::Glyph TextBox::glyphOf(const Letter& letter) const {
    const float pixels = style_.pixelsPerUnit;
    // Rendered at screen pixels, then scaled back: size 24 at 2 pixels per unit gives a 48-pixel
    // picture whose quad is halved.
    Font::Glyph glyph = style_.font->glyph(letter.code, style_.size * pixels);
    glyph.quad.rect = {glyph.quad.rect.min / pixels, glyph.quad.rect.max / pixels};
    return glyph;
}

Vec2 TextBox::originOf(const Letter& letter, const Pen& pen) const {
    // Letters shown at the size they were rendered at are set on whole pixels, where they are sharpest. A
    // screen that stretches the world a little shows them so along one axis only, and that axis still snaps.
    const auto snaps = [this](float scale) { return std::abs(scale / style_.pixelsPerUnit - 1) < 1e-3f; };
    const Vec2 origin = pen.toScreen(letter.pen);
    // A mirrored axis has a negative scale and so does not snap.
    return {snaps(pen.toScreen.xAxis.x) ? std::round(origin.x) : origin.x,
            snaps(pen.toScreen.yAxis.y) ? std::round(origin.y) : origin.y};
}

void TextBox::draw(DrawList& list, const Pen& pen, int /*index*/) const {
    if (!style_.font) return;
    // Called for its effect: the loops here and in drawHalo read letters_ directly.
    layout();
    if (style_.halo) drawHalo(list, pen, *style_.halo);
    Pen letterPen = pen;
    for (const Letter& letter : letters_) {
        if (isBlank(letter.code)) continue;
        const Font::Glyph glyph = glyphOf(letter);
        if (!glyph.texture) continue;
        letterPen.toScreen.origin = originOf(letter, pen);
        letterPen.color = pen.color * letter.color;
        list.addQuad(letterPen, glyph.texture, glyph.quad);
    }
}

/// Copies of each letter in two rings round it, all beneath the letters themselves. Where every copy
/// overlaps, next to a stroke, they add up to the halo's colour; towards the rim's edge fewer do, so it is
/// soft.
void TextBox::drawHalo(DrawList& list, const Pen& pen, const Halo& halo) const {
    struct Ring {
        float radius;  ///< Of the spread.
        float turn;    ///< Of a step between copies: the inner ring fills the outer one's gaps.
    };
    constexpr int DIRECTIONS = 8;
    constexpr std::array RINGS{Ring{1, 0}, Ring{0.5f, 0.5f}};
    constexpr int COPIES = DIRECTIONS * static_cast<int>(RINGS.size());
    if (halo.color.a <= 0) return;
    // Sixteen layers of this alpha, blended over one another, add up to the halo's: 0.8 needs
    // about 0.096 each. The cap keeps an opaque halo soft, since at 1 each copy alone would be
    // opaque.
    const float eachAlpha = 1 - std::pow(1 - std::min(halo.color.a, 0.999f), 1.0f / COPIES);
    Pen copyPen = pen;
    // Only alpha comes from the pen, so the halo fades with the text but does not take its tint.
    copyPen.color = halo.color * (eachAlpha / halo.color.a * pen.color.a);

    std::array<Vec2, COPIES> shifts;
    auto next = shifts.begin();
    for (const Ring& ring : RINGS) {
        for (int i = 0; i < DIRECTIONS; ++i) {
            const float angle =
                (static_cast<float>(i) + ring.turn) * 2 * std::numbers::pi_v<float> / DIRECTIONS;
            const Vec2 round = Vec2{std::cos(angle), std::sin(angle)} * (halo.spread * ring.radius);
            *next++ = pen.toScreen.direction((halo.offset + round) * style_.size);
        }
    }
    for (const Letter& letter : letters_) {
        if (isBlank(letter.code)) continue;
        const Font::Glyph glyph = glyphOf(letter);
        if (!glyph.texture) continue;
        // The same snapped origin as the letter's own, so the rim stays centred on it.
        const Vec2 origin = originOf(letter, pen);
        for (const Vec2 shift : shifts) {
            copyPen.toScreen.origin = origin + shift;
            list.addQuad(copyPen, glyph.texture, glyph.quad);
        }
    }
}

}  // namespace engine
