/*
 * Reads pair kerning straight from the bytes of a GPOS table. The constructor walks the feature
 * list once and keeps, for each kerning lookup, only the offsets of its pair subtables. A query
 * then goes from adjustment to findValues, which finds the left glyph by coverageIndex and, in
 * class grids, both glyphs' classes by classOf. Each read goes through word, so counts and links
 * beyond the end come out as 0.
 */
#include "engine/kerning-table.hpp"

#include <bit>
#include <set>

namespace engine {
namespace {

constexpr std::size_t KERN_TAG = 0x6b65726e;  // "kern"
constexpr std::size_t PAIR_LOOKUP = 2;
constexpr std::size_t EXTENSION_LOOKUP = 9;
constexpr std::size_t X_ADVANCE = 4;

/// A value record holds one word for each bit of its format, lowest bit first.
std::size_t valueBytes(std::size_t format) {
    // Format 5 has two bits set, so its record takes 4 bytes.
    return 2 * static_cast<std::size_t>(std::popcount(format));
}

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : bytes_(std::move(gpos)) {
    const Offset features = follow(0, 6);
    const Offset lookups = follow(0, 8);

    // Each script lists a kerning feature of its own, and they mostly share their lookups.
    std::set<std::size_t> wanted;
    for (std::size_t i = 0; i < word(features); ++i) {
        // An entry is six bytes: four of tag, then a link that counts from the start of the
        // feature list.
        const Offset entry = features + 2 + 6 * i;
        if ((word(entry) << 16 | word(entry + 2)) != KERN_TAG) continue;
        const Offset feature = features + word(entry + 4);
        for (std::size_t k = 0; k < word(feature + 2); ++k) wanted.insert(word(feature + 4 + 2 * k));
    }
    // The set holds a shared lookup once; otherwise adjustment would add its kerning again for
    // every script.
    for (const std::size_t index : wanted) lookups_.push_back(pairSubtables(follow(lookups, 2 + 2 * index)));
}

std::size_t KerningTable::word(Offset at) const {
    return at + 1 < bytes_.size() ? std::size_t{bytes_[at]} << 8 | bytes_[at + 1] : 0;
}

std::vector<KerningTable::Offset> KerningTable::pairSubtables(Offset lookup) const {
    std::vector<Offset> subtables;
    for (std::size_t i = 0; i < word(lookup + 4); ++i) {
        const Offset subtable = follow(lookup, 6 + 2 * i);
        if (word(lookup) == PAIR_LOOKUP) {
            subtables.push_back(subtable);
        } else if (word(lookup) == EXTENSION_LOOKUP && word(subtable + 2) == PAIR_LOOKUP) {
            // An extension wraps a subtable behind a 32-bit link, counted from the wrapper.
            // Resolving it here lets adjustment treat both kinds alike.
            subtables.push_back(subtable + (word(subtable + 4) << 16 | word(subtable + 6)));
        }
    }
    return subtables;
}

/// In a counted list of (first glyph, last glyph, value).
std::optional<KerningTable::Offset> KerningTable::findRange(Offset ranges, std::size_t glyph) const {
    for (std::size_t i = 0; i < word(ranges); ++i) {
        const Offset range = ranges + 2 + 6 * i;
        if (glyph >= word(range) && glyph <= word(range + 2)) return range;
    }
    return std::nullopt;
}

std::optional<std::size_t> KerningTable::coverageIndex(Offset coverage, std::size_t glyph) const {
    if (word(coverage) == 2) {
        const auto range = findRange(coverage + 2, glyph);
        // A range stores the index of its first glyph: for glyphs 10 to 14 with value 3, glyph 12
        // has index 5.
        return range ? std::optional(word(*range + 4) + glyph - word(*range)) : std::nullopt;
    }
    for (std::size_t i = 0; i < word(coverage + 2); ++i) {
        if (word(coverage + 4 + 2 * i) == glyph) return i;
    }
    return std::nullopt;
}

std::size_t KerningTable::classOf(Offset classes, std::size_t glyph) const {
    if (word(classes) == 2) {
        const auto range = findRange(classes + 2, glyph);
        return range ? word(*range + 4) : 0;
    }
    const std::size_t first = word(classes + 2);
    const bool isListed = glyph >= first && glyph < first + word(classes + 4);
    // Glyphs that are not listed belong to class 0.
    return isListed ? word(classes + 6 + 2 * (glyph - first)) : 0;
}

/// A subtable lists its pairs either glyph by glyph or as a grid of glyph classes.
std::optional<KerningTable::Offset> KerningTable::findValues(Offset subtable, std::size_t left,
                                                             std::size_t right) const {
    const auto covered = coverageIndex(follow(subtable, 2), left);
    if (!covered) return std::nullopt;
    const std::size_t size = valueBytes(word(subtable + 4)) + valueBytes(word(subtable + 6));

    if (word(subtable) == 2) {
        const std::size_t row = classOf(follow(subtable, 8), left);
        const std::size_t column = classOf(follow(subtable, 10), right);
        // With classes 2 and 3, four columns and 2-byte cells, this is cell 11, at byte 16 + 22. A
        // grid answers for every covered left glyph, even with a value of 0, so adjustment tries
        // no later subtable.
        return subtable + 16 + size * (row * word(subtable + 14) + column);
    }
    const Offset pairs = follow(subtable, 10 + 2 * *covered);
    for (std::size_t i = 0; i < word(pairs); ++i) {
        const Offset pair = pairs + 2 + (2 + size) * i;
        if (word(pair) == right) return pair + 2;
    }
    return std::nullopt;
}

int KerningTable::adjustment(unsigned leftGlyph, unsigned rightGlyph) const {
    // Lookups add up; within one, the first subtable that knows the pair decides.
    int total = 0;
    for (const auto& subtables : lookups_) {
        for (const Offset subtable : subtables) {
            const auto values = findValues(subtable, leftGlyph, rightGlyph);
            if (!values) continue;
            if (const std::size_t format = word(subtable + 4); format & X_ADVANCE) {
                // The advance follows the fields of the lower bits: in format 5 one field precedes
                // it, so it lies 2 bytes in. The cast restores the sign, making 0xFFCE -50.
                total += static_cast<std::int16_t>(word(*values + valueBytes(format & (X_ADVANCE - 1))));
            }
            // Also reached when the format has no advance: the pair is then settled without
            // kerning.
            break;
        }
    }
    return total;
}

}  // namespace engine
