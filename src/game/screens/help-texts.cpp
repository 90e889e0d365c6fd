/*
 * Builds the text of the rules page for a game mode. A constant table holds each mode's story
 * together with two short fragments, and `getHelpPage` picks the row and sets the fragments into
 * one swipe instruction that all modes share. What it returns owns its strings, so the caller may
 * keep or join them freely.
 */
#include "game/screens/help-texts.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The views point at string literals, which live as long as the program. A view of a temporary
// string would dangle.
struct Story {
    GameMode mode;
    std::string_view text;
    std::string_view piece;    ///< The mode's word for one piece.
    std::string_view outcome;  ///< Of lifting the finger.
};

// The last row doubles as the fallback of `getHelpPage`, so a row added at the end changes which
// story an unlisted mode gets. Keep the count equal to the rows: a larger one would leave blank
// stories at the end.
constexpr std::array<Story, 4> STORIES{{
    {GAME_MODE_ARCADE,
     "The plane is at the bottom of the lagoon, but everyone swam ashore. You are just thinking how soft the "
     "sand is when you notice that it has reached your knees. Quicksand!\n\n"
     "Only a boardwalk will get your party across. Match three or more neighbouring tiles of one colour, and "
     "the unsafe ground beneath them turns to solid planks. Make every tile solid to complete the level.\n\n"
     "The bar at the top shows your progress, and the number to its left counts the dangerous tiles that "
     "remain. Bring it to zero before the time runs out. The clock is ticking, and the sand is up to the "
     "pilot's belt.",
     "tile", "the planks drop into place"},
    {GAME_MODE_GEM_COLLECTOR,
     "Deep in the jungle you step into a clearing with five mossy tombs. Before each one stands a guardian, "
     "and every guardian is in a foul mood: last night's storm has flung their gems all over the ground.\n\n"
     "Tidy up, and they may let you in. Match three or more neighbouring gems of one colour, and they fly "
     "home to the guardian of that colour. The sign by each guardian tells how many more it wants before it "
     "opens its tomb.\n\n"
     "Satisfy all five to complete the level, and be quick. The clock is ticking, and after a thousand years "
     "they have used up their patience.",
     "gem", "the gems fly to the right guardian"},
    {GAME_MODE_MONSTER_FIGHT,
     "The map promises a lost valley on the far side of this cave. It says nothing about the snoring. The "
     "cave is full of monsters, and you must defeat every one of them to pass.\n\n"
     "Luckily, the stones at your feet are carved with old magic. Red and purple swords attack: each stone "
     "takes one hit point, so the longer the chain, the harder the blow. Blue and green shields charge your "
     "weapon before you strike. Yellow ankhs heal the monster, so leave those alone!\n\n"
     "The monster's hit points are shown above the cave. Bring them to zero before the time runs out, and "
     "try not to wake the next one.",
     "stone", "the stones work their magic"},
    {GAME_MODE_SCORE_PANIC,
     "Your pet monkey has run off with the only map. He is now wearing it as a hat, on an island, in a lake "
     "full of crocodiles. Nobody has offered to swim.\n\n"
     "There is one thing he loves more than mischief, so lure him back with fruit. Match three or more "
     "neighbouring fruits of one colour, and their points come off the target score at the top of the "
     "screen, "
     "to the left of the progress bar.\n\n"
     "Bring that score to zero before the time runs out to complete the level. Each new level raises it: the "
     "more he eats, the hungrier he gets.",
     "fruit", "the monkey gets his snack"},
}};

}  // namespace

HelpPage getHelpPage(GameMode mode) {
    // Compares only the `mode` member of each row and stops at the first match, so a second row
    // for the same mode would never show.
    const auto* found = std::ranges::find(STORIES, mode, &Story::mode);
    // The title below comes from this row too, not from the mode asked for, so a mode that falls
    // back gets a title and a story that belong together.
    const Story& story = found == STORIES.end() ? STORIES.back() : *found;
    // A string rather than a view, because a literal and a view cannot be joined with `+`.
    const std::string piece(story.piece);
    // For the gem collector the answer starts "Put your finger on a gem." and ends "lift your
    // finger, and the gems fly to the right guardian." So `piece` has to read well after "a", and
    // `outcome` needs neither a capital nor a full stop.
    return {std::string(getGameModeName(story.mode)), std::string(story.text), "How do I swipe?",
            "Put your finger on a " + piece + ". Without lifting it, drag on to a matching " + piece +
                " next to it, and on to the next, as far as you can. When you have three or more, lift your "
                "finger, and " +
                std::string(story.outcome) + "."};
}

}  // namespace game
