/*
 * Turns the text of a source file into checked values. splitLines cuts the text into lines of
 * words, Options holds the name=value words of one such line, and parseNumber and parseWhole
 * convert single words. Each Line carries its Place and Options keeps a copy, so a mistake found
 * while parsing throws with its file and line. An Options is built from a line, asked for its
 * values by name, and told to finish last.
 */
#include "bake-sound/source-text.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake_sound {

void Place::fail(const std::string& message) const {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + message);
}

// The message quotes the line's first word, so the line must have at least one.
const std::string& Line::word(std::size_t index, const std::string& what) const {
    if (index >= words.size()) place.fail("'" + words.front() + "' needs " + what);
    return words[index];
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // An empty file sets only the fail bit of `bytes`, so it comes back as an empty string.
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a full disk could go unnoticed until the destructor, which reports
    // nothing.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<Line> splitLines(const std::string& text, const std::string& file) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& row : split(text, '\n')) {
        // Counts blank and comment rows too, so that the number matches what an editor shows.
        Line line{{file, ++number}, {}};
        std::istringstream stream(row);
        // "tempo 90 # slow" gives "tempo" and "90". Reading by words also drops the carriage
        // return of a Windows line ending.
        for (std::string word; stream >> word && word.front() != '#';) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

Words split(std::string_view text, char separator) {
    // Starting with one part makes n separators give n + 1 parts: "a>>b" gives "a", "" and "b",
    // and an empty text gives one empty part.
    Words parts(1);
    for (char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

double parseNumber(std::string_view text, double least, double most, const Place& place) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3x" is refused. The range test is negated rather than
    // reversed because "nan" parses but fails every comparison.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
        std::ostringstream message;
        message << "'" << text << "' is not a number from " << least << " to " << most;
        place.fail(message.str());
    }
    return value;
}

int parseWhole(std::string_view text, int least, int most, const Place& place) {
    const double value = parseNumber(text, least, most, place);
    // "4.0" passes as 4. The range check has already kept the value within what an int can hold.
    if (value != std::floor(value)) place.fail("'" + std::string(text) + "' is not a whole number");
    return static_cast<int>(value);
}

Options::Options(const Line& line, std::size_t firstWord) : place_(line.place) {
    for (std::size_t i = firstWord; i < line.words.size(); ++i) {
        const Words pair = split(line.words[i], '=');
        if (pair.size() != 2) place_.fail("expected name=value, found '" + line.words[i] + "'");
        if (!values_.emplace(pair[0], pair[1]).second) place_.fail("'" + pair[0] + "' is given twice");
    }
}

std::optional<std::string> Options::take(const std::string& name) {
    // Extracting removes the entry, so a second take of the same name finds nothing.
    auto node = values_.extract(name);
    if (node.empty()) return std::nullopt;
    return node.mapped();
}

std::string Options::require(const std::string& name) {
    const auto value = take(name);
    if (!value) place_.fail("'" + name + "' is missing");
    return *value;
}

double Options::number(const std::string& name, double fallback, double least, double most) {
    const auto value = take(name);
    // The fallback is returned as it is, without the range check.
    return value ? parseNumber(*value, least, most, place_) : fallback;
}

int Options::whole(const std::string& name, int fallback, int least, int most) {
    const auto value = take(name);
    return value ? parseWhole(*value, least, most, place_) : fallback;
}

void Options::finish() const {
    if (!values_.empty()) place_.fail("unknown option '" + values_.begin()->first + "'");
}

}  // namespace bake_sound
