#pragma once

#include <functional>
#include <vector>

namespace bake {

using Job = std::function<void()>;

/// Runs the jobs on every core, starting them in order. One that throws does not stop the others, so a single
/// run shows every fault: their messages are thrown together at the end.
void runAll(const std::vector<Job>& jobs);

}  // namespace bake
