#pragma once

#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "zbt/zbt-list.hpp"

namespace qv {

/// Turns a file name into a path that exists. Relative paths count from the asset folder.
class ResourceManager {
public:
    static constexpr std::string_view SEPARETOR = "/";

    explicit ResourceManager(const engine::Engine& engine) : engine_(engine) {}

    void addPath(const std::string& path);
    /// The folder's former position, or 0.
    int removePath(const std::string& path);
    void clearPaths() { paths_.clear(); }

    /// Tries the name, then the search folders, then returns `defaultPath` unchecked, or else throws.
    std::string getFilePath(const std::string& fileName,
                            const std::optional<std::string>& defaultPath = {}) const;
    std::string readFile(const std::string& fileName) const;

private:
    const engine::Engine& engine_;
    zbt::ZBTList<std::string> paths_;
};

}  // namespace qv
