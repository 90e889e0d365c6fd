/*
 * Reads a palette list into one flat map of colours, where a ramp line adds a key for each shade
 * and an ordinary line adds its name as it stands.
 */
#include "bake-art/palette.hpp"

#include <array>

#include "bake-art/error.hpp"

namespace bake {

Palette readPalette(const fs::path& file) {
    constexpr std::array shades{"glint", "light", "base", "dark", "deep"};
    Palette palette;
    for (const auto& [where, words] : readList(file)) {
        if (words[0] == "ramp" && words.size() == 2 + shades.size()) {
            palette.ramps.push_back(words[1]);
            for (std::size_t i = 0; i < shades.size(); ++i) {
                // In 'ramp wood a b c d e', a becomes wood.glint and e becomes wood.deep.
                palette.colours[words[1] + "." + shades[i]] = words[2 + i];
            }
        } else if (words[0] != "ramp" && words.size() == 2) {
            palette.colours[words[0]] = words[1];
        } else {
            throw Error(where, "expected a name and a colour, or 'ramp', a name and five colours");
        }
    }
    return palette;
}

}  // namespace bake
