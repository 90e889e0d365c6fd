/*
 * Looks for files under their own name first and then in the search folders, in list order, so the
 * first match wins. The resulting path still counts from the asset folder, which is why readFile
 * passes it through asset again.
 */
#include "qv/manager/resource-manager.hpp"

#include <stdexcept>

#include "engine/files.hpp"

namespace qv {

void ResourceManager::addPath(const std::string& path) {
    // indexOf gives 0 for a missing entry, so a folder is listed only once.
    if (paths_.indexOf(path) == 0) paths_.add(path);
}

int ResourceManager::removePath(const std::string& path) {
    const int position = paths_.indexOf(path);
    paths_.removeObjectAtIndex(position);
    return position;
}

std::string ResourceManager::getFilePath(const std::string& fileName,
                                         const std::optional<std::string>& defaultPath) const {
    if (engine::fileExists(engine_.asset(fileName))) return fileName;
    // Each folder is copied because append changes the string in place.
    for (std::string path : paths_) {
        if (engine::fileExists(engine_.asset(path.append(SEPARETOR).append(fileName)))) return path;
    }
    if (defaultPath) return *defaultPath;
    throw std::runtime_error("File not found error! " + engine_.asset(fileName).string());
}

std::string ResourceManager::readFile(const std::string& fileName) const {
    const auto path = engine_.asset(getFilePath(fileName));
    auto bytes = engine::readFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

}  // namespace qv
