#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake-art/files.hpp"

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

struct ListLine {
    std::string where;  ///< "file:line"
    std::vector<std::string> words;
};

/// Splits at blanks, except inside double quotes (which are dropped) and inside `${...}`.
std::vector<std::string> splitWords(std::string_view text, const std::string& where);

/// Every line that is neither blank nor a comment. Only a leading '#' starts a comment: colours use it too.
std::vector<ListLine> readList(const fs::path& file);

/// Reads words of the form key=value.
Parameters parseParameters(std::span<const std::string> words, const std::string& where);

}  // namespace bake
