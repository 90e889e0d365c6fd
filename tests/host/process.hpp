#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/files.hpp"
#include "support/temp-folder.hpp"

// For the few tests that run real programs, and so must wait in real time.

namespace support {

/// Generous, since it only ever runs out in a test that fails.
inline constexpr std::chrono::seconds PATIENCE{120};

template <class Condition>
bool eventually(Condition holds, std::chrono::seconds patience = PATIENCE) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

inline std::string program(const std::string& name) {
    return PALMORA_PROGRAMS_DIR "/" + name;
}

/// A shell command running with no display and no sound card. It ends with this object at the latest.
class Process {
public:
    explicit Process(const std::string& command, std::string_view input = {}) {
        const std::string line = "cd " + folder_.path().string() +
                                 " && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
                                 " SDL_AUDIODRIVER=none " +
                                 command + " <" + folder_.write("in", input).string() + " >out 2>err";
        const char* const arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (::posix_spawn(&id_, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ) !=
            0) {
            throw std::runtime_error("cannot run " + command);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        for (const int signal : {SIGTERM, SIGKILL}) {
            if (hasEnded()) return;
            ::kill(id_, signal);
            exitStatus();
        }
    }

    bool hasEnded() {
        if (int status = 0; !status_ && ::waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    }

    /// Waits for the end. Nothing if the program crashes or hangs.
    std::optional<int> exitStatus() {
        if (!eventually([this] { return hasEnded(); }) || !WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

    std::string output() const { return engine::readFile(folder_.path() / "out").value_or(""); }
    std::string errors() const { return engine::readFile(folder_.path() / "err").value_or(""); }

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace support
