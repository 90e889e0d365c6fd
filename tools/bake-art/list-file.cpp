/*
 * Reads list files, one entry to a line. `readList` loads the file, skips blank lines and
 * comments, and passes the others to `splitWords`; `parseParameters` then serves callers whose
 * trailing words are key=value pairs.
 */
#include "bake-art/list-file.hpp"

#include <cctype>
#include <sstream>

#include "bake-art/error.hpp"

namespace bake {

// The line `a="b c" ${x + 1}` gives the two words `a=b c` and `${x + 1}`. A pair of quotes with
// nothing inside still makes an empty word.
std::vector<std::string> splitWords(std::string_view text, const std::string& where) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    int braces = 0;
    for (const char c : text) {
        if (!quoted && braces == 0 && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        if (!inWord) words.emplace_back();
        inWord = true;
        if (c == '{') ++braces;
        if (c == '}' && braces > 0) --braces;
        if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    if (quoted) throw Error(where, "a quote is not closed");
    return words;
}

std::vector<ListLine> readList(const fs::path& file) {
    std::istringstream in(readFile(file, file.string()));
    std::vector<ListLine> lines;
    std::string text;
    // Skipped lines are counted too, so the number matches the one in an editor.
    for (int number = 1; std::getline(in, text); ++number) {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        const std::string where = file.string() + ":" + std::to_string(number);
        lines.push_back({where, splitWords(text, where)});
    }
    return lines;
}

Parameters parseParameters(std::span<const std::string> words, const std::string& where) {
    Parameters parameters;
    for (const std::string& word : words) {
        const auto equals = word.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw Error(where, "expected key=value, found '" + word + "'");
        }
        // Splits at the first '=', so the value may contain more of them or be empty. The last of
        // repeated keys wins.
        parameters[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return parameters;
}

}  // namespace bake
