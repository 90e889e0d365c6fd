#pragma once

#include "qv/factory/scene-factory.hpp"

namespace game {

struct Game;

/// Binds each of the six scene paths to its module.
void registerScreens(qv::SceneFactory& factory, Game& game);

}  // namespace game
