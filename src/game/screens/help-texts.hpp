#pragma once

#include <string>

#include "game/data/game-mode.hpp"

namespace game {

struct HelpPage {
    std::string title;
    std::string text;  ///< The mode's story and goal, and then how to swipe.
};

/// A mode without a story of its own gets the monkey's.
HelpPage getHelpPage(GameMode mode);

}  // namespace game
