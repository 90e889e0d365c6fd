/*
 * Reads files up to a limit and replaces them through a temporary file. Errors come back as
 * values: an empty optional from reading, an error code from replacing.
 */
#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace engine {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is no failure; the loop simply tries again.
        if (written < 0 && errno != EINTR) return lastError();
        // A write may take only some of the bytes, so the next one continues behind them.
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    // The buffer has the exact size to be read, so a file that has shrunk since then fails the
    // read below instead of yielding padding.
    std::string bytes(std::min(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return error;

    const std::string temporary = path.string() + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return lastError();
    error = writeAndSync(file, bytes);
    // The descriptor is closed even after a failed write, and the earlier error is the one kept.
    if (::close(file) != 0 && !error) error = lastError();
    // The temporary file sits in the target's own folder, since a rename cannot cross file
    // systems.
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) ::unlink(temporary.c_str());
    return error;
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace engine
