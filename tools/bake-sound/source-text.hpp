#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake_sound {

/// Where something was written, so that a fault found at any later stage can point back to it.
struct Place {
    std::string file;
    int line = 0;

    /// Throws "file:line: message".
    [[noreturn]] void fail(const std::string& message) const;
};

using Words = std::vector<std::string>;

struct Line {
    Place place;
    Words words;  ///< Never empty.

    const std::string& word(std::size_t index, const std::string& what) const;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Drops comments and blank lines. A comment starts at a word that starts with '#', so "F#4" is safe.
std::vector<Line> splitLines(const std::string& text, const std::string& file);
Words split(std::string_view text, char separator);
double parseNumber(std::string_view text, double least, double most, const Place& place);
int parseWhole(std::string_view text, int least, int most, const Place& place);

/// The name=value words of a line. Reading takes a word out, so that finish() can refuse misspelt ones.
class Options {
public:
    Options(const Line& line, std::size_t firstWord);

    std::optional<std::string> take(const std::string& name);
    std::string require(const std::string& name);
    double number(const std::string& name, double fallback, double least, double most);
    int whole(const std::string& name, int fallback, int least, int most);
    void finish() const;
    const Place& place() const { return place_; }

private:
    Place place_;
    std::map<std::string, std::string> values_;
};

}  // namespace bake_sound
