#pragma once

#include "qv/display/group.hpp"

namespace game {

struct Game;

/// Adds the music and effects sliders and their labels to a dialog's group. A slider changes the audio
/// player and the settings in memory as it moves; saving them is up to the dialog.
void createOptionsControls(Game& game, qv::Group& group);

}  // namespace game
