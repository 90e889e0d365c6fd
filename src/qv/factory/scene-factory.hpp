#pragma once

#include <map>

#include "qv/display/scene.hpp"

namespace qv {

/// Makes scenes and binds each to a fresh handler from the registry of scene modules.
class SceneFactory {
public:
    using MakeHandler = std::function<std::shared_ptr<SceneHandler>()>;

    explicit SceneFactory(Kit& kit) : kit_(kit) {}
    virtual ~SceneFactory() = default;

    void registerModule(std::string_view path, MakeHandler make) {
        modules_[std::string(path)] = std::move(make);
    }
    virtual std::shared_ptr<Scene> createScene(std::string_view path, OpenParams& params);

private:
    Kit& kit_;
    std::map<std::string, MakeHandler, std::less<>> modules_;
};

}  // namespace qv
