#pragma once

#include "game/effects/stage.hpp"
#include "game/screens/menu-layout.hpp"

namespace game {

/// What lives and moves behind the menu. All of it ends with its layer, which this must outlast.
class MenuScenery {
public:
    explicit MenuScenery(const Stage& stage) : stage_(stage), layout_(forProfile(MENU_LAYOUTS, stage.zbt)) {}

    /// The picture and the volcano's smoke.
    void createIsland(qv::Layer& layer);
    void createSeaAndBirds(qv::Layer& layer);

private:
    /// One flight across the screen; after a rest the bird turns and flies back.
    void animateBird(qv::DisplayObject& bird);

    const Stage& stage_;
    const MenuLayout& layout_;
    int hiddenFlights_ = 0;
};

}  // namespace game
