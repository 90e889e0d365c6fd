/*
 * Builds a scene, of the caller's class if one is given, and links it and its handler to each
 * other.
 */
#include "qv/factory/scene-factory.hpp"

#include <stdexcept>

namespace qv {

std::shared_ptr<Scene> SceneFactory::createScene(std::string_view path, OpenParams& params) {
    if (path.empty()) throw std::invalid_argument("name is nil!");
    const auto entry = modules_.find(path);
    if (!params.handler && entry == modules_.end())
        throw std::invalid_argument("no scene " + std::string(path));

    auto scene = params.sceneClass ? params.sceneClass(kit_) : std::make_shared<Scene>(kit_);
    // The registry entry is read only when no handler was given, and the check above has then
    // proved that it exists.
    scene->sceneHandler = params.handler ? params.handler : entry->second();
    scene->setName(std::string(path));
    scene->sceneHandler->scene = params.scene = scene.get();
    return scene;
}

}  // namespace qv
