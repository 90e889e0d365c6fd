/*
 * Runs jobs on threads that take indices from a shared counter, joins them, and only then reads
 * the message slots they filled and throws the distinct messages as one error.
 */
#include "bake-art/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace bake {

void runAll(const std::vector<Job>& jobs) {
    std::vector<std::string> faults(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const std::exception& fault) {
                // A job writes to its own slot alone, so no lock is needed.
                faults[i] = fault.what();
            }
        }
    };
    {
        // hardware_concurrency() may return 0, which would leave no worker to run anything.
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers;
        while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);
    }

    // A fault in an included file reaches every picture that uses it; once is enough.
    std::string report;
    for (const std::string& fault : std::set(faults.begin(), faults.end())) {
        if (!fault.empty()) report += (report.empty() ? "" : "\n") + fault;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace bake
