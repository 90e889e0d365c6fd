/*
 * Reads the numbers of the play screen out of the game's managers. shownNow takes the level,
 * score, clock and Zen mode directly and leaves the mode's goal to countsNow, which takes off the
 * pieces that piecesInFlight finds still on their way. freshCounts builds the same list from what
 * the level demands at its start. The two lists must keep the same entries in the same order for
 * each mode, because Continuity in watch.cpp compares them by position.
 */
#include "drive/shown.hpp"

#include <map>

#include "game/hud/hud-layout.hpp"
#include "qv/display/sprite-sheet.hpp"

namespace drive {
namespace {

using game::CollectibleItemManager;

constexpr int ANY = CollectibleItemManager::ITEM_ANY_VALUE;

const char* const TILES = "the tiles left";
const char* const BOTTLE = "the bottle's wanted pieces";
const char* const TARGET = "the monkey's target still to reach";
const char* const LEVEL_POINTS = "the level's points";
const char* const HIT_POINTS = "the boss's hit points";

std::string guardian(int color) {
    return "the " + std::string(game::COLOR_NAMES.of(color)) + " guardian's wanted gems";
}

// A flying piece is recognised by its tint alone. Colours count from 1 to MAX_PIECES, and a tint
// that matches none of them gives nothing, so the caller skips that sprite.
std::optional<int> colorOf(const qv::SpriteSheet& spark) {
    for (int color = 1; color <= game::MAX_PIECES; ++color) {
        if (spark.getColor() == game::getPieceBlendColor(color)) return color;
    }
    return std::nullopt;
}

/// The pieces on their way to a guardian or to the bottle whose landing will count, by the value they count
/// under. A flight stands on its target from its landing on, while it shrinks away.
std::map<int, int> piecesInFlight(Harness& harness) {
    const game::Application& app = harness.app();
    const game::GameMode mode = app.game.levelManager.getGameMode();
    const bool isGemCollector = mode == game::GAME_MODE_GEM_COLLECTOR;
    // A landing counts only while the board takes touches.
    if ((!isGemCollector && mode != game::GAME_MODE_TIME_ATTACK) || !app.game.swipeEngine.isStateReady()) {
        return {};
    }
    const game::HudLayout& layout = game::hudLayout(app.ZBT);
    // Part of the target that positions are compared with below. That comparison is exact, so a
    // target off by a fraction would make landed pieces count as flying.
    const Vec2 drop = app.ZBT.iPhoneAdjust(Vec2{0, 5});
    std::map<int, int> flights;
    for (const auto& entry : harness.engine().renderList) {
        // An entry whose layer is gone locks to null, and the cast passes the null on to the check
        // below.
        const auto layer = std::dynamic_pointer_cast<const qv::Layer>(entry.lock());
        if (!layer) continue;
        for (const auto& prop : layer->props()) {
            const auto* spark = dynamic_cast<const qv::SpriteSheet*>(prop.get());
            const auto& texture = spark ? spark->getTexture() : nullptr;
            // The texture's file tells a flight from other sprite sheets. It only has to contain
            // the sheet's name, so a folder in front of it does no harm.
            if (!texture ||
                texture->file.string().find(game::sheets::GEM_COLLECT.texture) == std::string::npos) {
                continue;
            }
            const auto color = colorOf(*spark);
            if (!color) continue;
            // Each guardian has a slot of its own, by colour. The bottle has a single meter, so
            // there every colour is counted under ANY.
            const Vec2 collector = isGemCollector ? game::on_frame::COLLECTIBLE_SLOT_POS.of(*color)
                                                  : game::on_frame::COLLECTIBLE_METER_POS;
            if (spark->getLoc() != layout.at(collector) + drop) ++flights[isGemCollector ? *color : ANY];
        }
    }
    return flights;
}

std::vector<Count> countsNow(Harness& harness) {
    const game::Game& game = harness.app().game;
    const CollectibleItemManager& items = game.collectibleItemManager;
    switch (game.levelManager.getGameMode()) {
        case game::GAME_MODE_ARCADE: {
            const auto tiles =
                std::ranges::count_if(game.swipeEngine.board().cells(), &game::Cell::isContainTile);
            return {{TILES, static_cast<int>(tiles)}};
        }
        case game::GAME_MODE_GEM_COLLECTOR: {
            // Not const, because indexing the map adds a zero for a colour that has nothing in
            // flight.
            auto flights = piecesInFlight(harness);
            std::vector<Count> counts;
            for (int color = 1; color <= game::MAX_PIECES; ++color) {
                // More pieces may be flying than are still wanted: with 2 wanted and 3 in flight
                // the difference is -1, which is shown as 0.
                counts.push_back(
                    {guardian(color), std::max(items.getRemainedItem(color) - flights[color], 0)});
            }
            return counts;
        }
        case game::GAME_MODE_TIME_ATTACK:
            return {{BOTTLE, std::max(items.getRemainedItem(ANY) - piecesInFlight(harness)[ANY], 0)}};
        case game::GAME_MODE_SCORE_PANIC:
            return {{TARGET, game.scorePanicManager.getRemainedScore()},
                    {LEVEL_POINTS, game.pointsManager.getSavePointData().levelPoints}};
        case game::GAME_MODE_MONSTER_FIGHT: return {{HIT_POINTS, game.monsterFightManager.getRemainedHP()}};
    }
    // Reached only by a mode that has no case above; it has no counts.
    return {};
}

}  // namespace

Shown shownNow(Harness& harness) {
    const game::Game& game = harness.app().game;
    return {.level = game.levelManager.getCurrentLevelNo(),
            .score = game.scoreManager.getScore(),
            .time = game.levelTimer.getRemainingTime(),
            .zen = game.levelManager.isInZenMode(),
            .counts = countsNow(harness)};
}

std::vector<Count> freshCounts(Harness& harness) {
    const game::Game& game = harness.app().game;
    const int level = game.levelManager.getCurrentLevelNo();
    switch (game.levelManager.getGameMode()) {
        case game::GAME_MODE_ARCADE: {
            // This count comes from the board itself, so the level's board must already be laid.
            // Every cell that isn't blocked counts, whether or not its tile has been cleared
            // since.
            const auto open = std::ranges::count_if(game.swipeEngine.board().cells(),
                                                    [](const game::Cell& cell) { return !cell.isBlocked(); });
            return {{TILES, static_cast<int>(open)}};
        }
        case game::GAME_MODE_GEM_COLLECTOR: {
            std::vector<Count> counts;
            for (int color = 1; color <= game::MAX_PIECES; ++color) {
                // Depends on the colour and level alone, so what has been collected so far plays
                // no part.
                counts.push_back(
                    {guardian(color), CollectibleItemManager::getRequiredItemQtyForLevel(color, level)});
            }
            return counts;
        }
        case game::GAME_MODE_TIME_ATTACK:
            return {{BOTTLE, CollectibleItemManager::getRequiredItemQtyForLevel(ANY, level)}};
        case game::GAME_MODE_SCORE_PANIC: {
            // A manager of its own is set up for the level, which leaves the running game's target
            // as it is.
            game::ScorePanicManager target;
            target.setAttackScoreForLevel(level);
            return {{TARGET, target.getAttackScore()}, {LEVEL_POINTS, 0}};
        }
        case game::GAME_MODE_MONSTER_FIGHT: {
            // As with the target above, a separate fight is prepared so that the hits on the
            // running one neither show nor get lost.
            game::MonsterFightManager fight;
            fight.prepareForLevel(level);
            return {{HIT_POINTS, fight.getMonsterHP()}};
        }
    }
    return {};
}

}  // namespace drive
