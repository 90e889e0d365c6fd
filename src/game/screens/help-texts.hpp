#pragma once

#include <string>

#include "game/data/game-mode.hpp"

namespace game {

struct HelpPage {
    std::string title;
    std::string story;     ///< The mode's story and goal, in paragraphs.
    std::string question;  ///< The heading of the last section, which tells how to swipe.
    std::string answer;
};

/// A mode without a story of its own gets the monkey's.
HelpPage getHelpPage(GameMode mode);

}  // namespace game
