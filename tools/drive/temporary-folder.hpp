/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, with its
 * contents, on destruction.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace drive {

/// A fresh, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "palmora-XXXXXX";
        // Writes the unique ending over the X's in place, so name is the real path only
        // afterwards.
        if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Takes the error of a failed removal, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace drive
