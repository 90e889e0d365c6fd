#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the sources. `where` is a file name, followed by ":line" when the line is known.
class Error : public std::runtime_error {
public:
    Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

}  // namespace bake
