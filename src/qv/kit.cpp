/*
 * Builds the shared managers, the resource manager before those that receive it, then gives the
 * engine its window settings.
 */
#include "qv/kit.hpp"

namespace qv {

Kit::Kit(engine::Engine& runningEngine, const zbt::ZBT& profile)
    : engine(runningEngine),
      zbt(profile),
      resourceManager(engine),
      textureManager(engine, resourceManager),
      fontManager(engine, resourceManager),
      texturePacker(*this),
      sceneManager(*this) {
    engine.window = zbt.config();
}

}  // namespace qv
