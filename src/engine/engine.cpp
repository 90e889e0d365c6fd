/*
 * Advances the simulation by fixed steps and draws its layers in list order.
 */
#include "engine/engine.hpp"

namespace engine {

Engine::Engine(Environment device)
    : environment(std::move(device)), random(environment.seed), scenery(~environment.seed) {}

void Engine::step() {
    // Dividing the whole step count, instead of adding up fractions, keeps rounding errors from
    // accumulating. It is set first so that the actions and listeners below see the new time.
    time_ = static_cast<double>(++steps_) / STEPS_PER_SECOND;
    actions.update();
    mixer.step();
    dispatchEvent(EVENT_ENTER_FRAME);
}

void Engine::render(DrawList& list) const {
    list.clear();
    for (const auto& entry : renderList) {
        // The list does not own its layers; one that has been destroyed is skipped.
        if (const auto layer = entry.lock()) layer->render(list);
    }
}

void Engine::warn(std::initializer_list<std::string_view> fields) const {
    std::string line = "[warn]";
    for (const std::string_view field : fields) line.append("\t").append(field);
    log(line);
}

}  // namespace engine
