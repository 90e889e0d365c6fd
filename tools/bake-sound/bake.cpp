/*
 * Plans one job per source, then runs the stale ones on up to eight workers. All sources are read
 * and parsed before any file is touched, so a parse error leaves the assets as they were. Stray
 * files go next, and then the workers draw job indexes from one shared counter. For each job,
 * refresh compares a stored stamp with a new one and calls make only when they differ.
 */
#include "bake-sound/bake.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "bake-sound/audio-file.hpp"
#include "bake-sound/effect-renderer.hpp"
#include "bake-sound/music-renderer.hpp"
#include "bake-sound/random.hpp"

namespace bake_sound {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

constexpr const char* kCreditFile = "sound-font-licence.txt";

struct Job {
    std::string source;  ///< All the text that the outputs depend on.
    // Must not be empty, and the first file name must differ from job to job, because the stamp
    // file is named after it.
    Paths outputs;
    std::function<void(const Paths&)> make;
};

// Encodes each format on its own thread. std::async gives each thread its own copy of the audio,
// and get() passes on an encoder's exception.
void writeAll(const Paths& paths, const Audio& audio) {
    std::vector<std::future<void>> writes;
    for (const fs::path& path : paths)
        writes.push_back(std::async(std::launch::async, writeAudio, path, audio));
    for (auto& write : writes) write.get();
}

/// Reads every source before anything is baked, so a fault shows at once. The slow jobs come first.
std::vector<Job> planJobs(const BakeSettings& settings, const fs::path& folder) {
    std::vector<Job> jobs;
    const fs::path font = settings.soundFont;
    // A directory iterator gives no fixed order, so the set sorts the paths and makes the job
    // order repeatable.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(settings.sources / "music"), {})) {
        if (path.extension() != ".score") continue;
        const std::string text = readFile(path);
        const Score score = parseScore(text, path.string());
        const std::string name = path.stem().string();
        // The job runs long after this loop turn has ended, so the lambda captures the score and
        // font path by value.
        jobs.push_back({text,
                        {folder / (name + ".mp3"), folder / (name + ".ogg")},
                        [=](const Paths& outputs) { writeAll(outputs, renderMusic(score, font)); }});
    }

    const fs::path table = settings.sources / "effects.list";
    for (const Recipe& recipe : parseRecipes(readFile(table), table.string())) {
        // Music and effects both write an .ogg, so a shared name would have two jobs writing the
        // same file.
        if (fs::exists(settings.sources / "music" / (recipe.name + ".score"))) {
            recipe.place.fail("'" + recipe.name + "' is also a piece of music");
        }
        jobs.push_back({recipe.text,
                        {folder / (recipe.name + ".wav"), folder / (recipe.name + ".ogg")},
                        [=](const Paths& outputs) { writeAll(outputs, renderEffect(recipe, font)); }});
    }

    const std::string credit = readFile(settings.sources / kCreditFile);
    jobs.push_back(
        {credit, {folder / kCreditFile}, [=](const Paths& outputs) { writeFile(outputs[0], credit); }});
    return jobs;
}

/// The folder holds only what the sources make, so a renamed sound leaves nothing behind.
void removeStrays(const fs::path& folder, const std::vector<Job>& jobs) {
    std::set<fs::path> strays(fs::directory_iterator(folder), {});
    for (const Job& job : jobs) {
        for (const fs::path& output : job.outputs) strays.erase(output);
    }
    for (const fs::path& stray : strays) {
        if (fs::is_regular_file(stray)) fs::remove(stray);
    }
}

// Looks at size and modification time, not content, which keeps the check quick for a large sound
// font.
std::string fingerprint(const fs::path& file) {
    if (!fs::exists(file)) return "absent";
    return std::to_string(fs::file_size(file)) + "@" +
           std::to_string(fs::last_write_time(file).time_since_epoch().count());
}

/// Returns false when the outputs are already what this tool and sound font make of the source.
bool refresh(const Job& job, const std::string& toolchain, const fs::path& cache) {
    // A lambda, because it is needed twice: the outputs' sizes and times after make differ from
    // those before it.
    const auto stamp = [&] {
        std::string text = std::to_string(hashText(toolchain + job.source));
        for (const fs::path& output : job.outputs) text += " " + fingerprint(output);
        return text;
    };
    const fs::path stampFile = cache / (job.outputs[0].filename().string() + ".stamp");
    if (fs::exists(stampFile) && readFile(stampFile) == stamp()) return false;
    job.make(job.outputs);
    // Written last, so a make that throws leaves no stamp claiming success.
    writeFile(stampFile, stamp());
    return true;
}

}  // namespace

std::size_t bake(const BakeSettings& settings) {
    const fs::path folder = settings.assets / "audio";
    const std::vector<Job> jobs = planJobs(settings, folder);
    fs::create_directories(folder);
    fs::create_directories(settings.cache);
    removeStrays(folder, jobs);

    // On Linux this link leads to the running program, so rebuilding the tool makes every stamp
    // stale.
    const std::string toolchain = fingerprint("/proc/self/exe") + fingerprint(settings.soundFont);
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> baked = 0;
    // Declared after the counters and the toolchain text that the workers refer to. If get()
    // throws below, the futures are destroyed first, and their destructors wait for the running
    // threads.
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when it cannot tell; the clamp then still starts one
    // worker.
    for (unsigned n = 0; n < std::clamp(std::thread::hardware_concurrency(), 1U, 8U); ++n) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic increment hands out each index once. Music stands first in the list, so a
            // long job is less likely to start last and run on alone.
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                if (refresh(jobs[i], toolchain, settings.cache)) ++baked;
            }
        }));
    }
    for (auto& worker : workers) worker.get();
    return baked;
}

}  // namespace bake_sound
