/*
 * Hands out textures by resolved path through a cache of weak references, so that callers share a
 * texture while one of them holds it and the cache alone keeps none alive.
 */
#include "qv/manager/texture-manager.hpp"

namespace qv {

std::string TextureManager::resolve(const std::string& path) const {
    if (policy.expansionPath) return resources_.getFilePath(path, *policy.expansionPath + path);
    return resources_.getFilePath(path);
}

std::shared_ptr<engine::Texture> TextureManager::request(const std::string& path, bool is16bit,
                                                         bool force32bit) {
    const std::string resolved = resolve(path);
    auto& cached = cache_[resolved];
    // A new entry and an expired one both lock to null and load; a live texture comes back
    // whatever the flags say.
    auto texture = cached.lock();
    if (!texture) {
        cached = texture = engine_.textures.load(engine_.asset(resolved),
                                                 {.quantize = (is16bit || policy.isForce16bit) && !force32bit,
                                                  .linear = !policy.isAndroidSlowDevice});
    }
    return texture;
}

void TextureManager::remove(const std::string& path) {
    const auto entry = cache_.extract(resolve(path));
    if (const auto texture = entry ? entry.mapped().lock() : nullptr) texture->resident.reset();
}

}  // namespace qv
