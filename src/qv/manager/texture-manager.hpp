#pragma once

#include <map>

#include "qv/manager/resource-manager.hpp"

namespace qv {

/// One texture per path, for as long as something else holds it.
class TextureManager {
public:
    /// What the device and the build ask of every load.
    struct Policy {
        bool isForce16bit = false;
        bool isAndroidSlowDevice = false;          ///< Withholds linear filtering.
        std::optional<std::string> expansionPath;  ///< Put before a path that is found nowhere else.
    };

    TextureManager(engine::Engine& engine, const ResourceManager& resources)
        : engine_(engine), resources_(resources) {}

    Policy policy;

    std::shared_ptr<engine::Texture> request(const std::string& path, bool is16bit = false,
                                             bool force32bit = false);
    /// Frees the picture's memory and forgets it; the next request loads it anew.
    void remove(const std::string& path);

private:
    std::string resolve(const std::string& path) const;

    engine::Engine& engine_;
    const ResourceManager& resources_;
    std::map<std::string, std::weak_ptr<engine::Texture>> cache_;
};

}  // namespace qv
