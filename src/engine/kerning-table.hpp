#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The pair kerning in a font's GPOS table. Modern fonts keep it only there, where FreeType does not look.
class KerningTable {
public:
    KerningTable() = default;
    /// A damaged table gives wrong or no kerning, never a read out of bounds.
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    bool empty() const { return lookups_.empty(); }
    /// What to add to the left glyph's advance, in font units.
    int adjustment(unsigned leftGlyph, unsigned rightGlyph) const;

private:
    /// A place in the table, in bytes.
    using Offset = std::size_t;

    /// Everything in the table is a big-endian 16-bit word. Words past its end read as 0.
    std::size_t word(Offset at) const;
    /// Follows the link at byte `field` of a structure; links count from the start of their structure.
    Offset follow(Offset structure, std::size_t field) const { return structure + word(structure + field); }

    std::vector<Offset> pairSubtables(Offset lookup) const;
    std::optional<Offset> findRange(Offset ranges, std::size_t glyph) const;
    std::optional<std::size_t> coverageIndex(Offset coverage, std::size_t glyph) const;
    std::size_t classOf(Offset classes, std::size_t glyph) const;
    std::optional<Offset> findValues(Offset subtable, std::size_t left, std::size_t right) const;

    std::vector<std::uint8_t> bytes_;
    std::vector<std::vector<Offset>> lookups_;  ///< The subtables of each kerning lookup.
};

}  // namespace engine
