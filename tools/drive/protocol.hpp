#pragma once

#include <iosfwd>

#include "drive/harness.hpp"

namespace drive {

/// Answers each line of commands with a line of JSON, until the input ends. See docs/driver.md.
/// A bad or refused command is only answered; a failure of the game is answered and then thrown on.
void serve(Harness& harness, std::istream& commands, std::ostream& answers);

}  // namespace drive
