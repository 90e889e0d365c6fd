/*
 * Passes the game's requests to the game service's bridge and answers the sync conflicts that come
 * back from it. `init` must run before conflicts can arrive; each then goes to the save data for a
 * verdict, which is handed back to the bridge. Without a bridge the calls fall through.
 */
#include "game/services/social-gaming-service.hpp"

#include "game/data/save-game.hpp"

namespace game {

// Makes 28 ids: for each of four modes one "played" and five "reached", such as
// "gbk_reached_arcade_lv_10", then four for levels played.
std::vector<std::string> GameCircle::achievementIds() {
    std::vector<std::string> ids;
    for (const std::string mode : {"arcade", "gem_collector", "score_panic", "time_attack"}) {
        ids.push_back("gbk_played_" + mode);
        for (const int level : {10, 20, 30, 40, 50})
            ids.push_back("gbk_reached_" + mode + "_lv_" + std::to_string(level));
    }
    for (const int levels : {50, 100, 200, 300}) ids.push_back("gbk_played_lv_" + std::to_string(levels));
    return ids;
}

void GameCircle::init() {
    if (!bridge_) return;
    onConflicts_ = bridge_->setListener(zbt::ZBTVEXOAmazonGameCircle::Event::ON_WHISPERSYNC_CONFLICTS,
                                        std::bind_front(&GameCircle::onWhispersyncConflicts, this));
}

void GameCircle::showLogin() {
    if (bridge_) bridge_->showLogin();
}

void GameCircle::submitScore(LeaderboardId leaderboardId, int score) {
    // With no board named, the score goes to the arcade one.
    if (bridge_) bridge_->submitScore(std::string(leaderboardId.value_or(LEADERBOARD_ID)), score);
}

void GameCircle::showLeaderboards() {
    if (bridge_) bridge_->showLeaderboards();
}

bool GameCircle::resolveWhispersyncConflict(MapHandle map, const std::string& key, bool useLocalValue) {
    return bridge_ && bridge_->resolveWhispersyncConflict(map, key, useLocalValue);
}

void GameCircle::onWhispersyncConflicts(MapHandle map, const std::string& key, const std::string& localValue,
                                        const std::string& cloudValue) {
    // Tests whether there is an answer, not what it is: false still settles the conflict, in the
    // cloud's favour, and only an empty answer leaves it open.
    if (const auto keepLocal = GameData::handleGameDataConflicts(key, localValue, cloudValue)) {
        resolveWhispersyncConflict(map, key, *keepLocal);
    }
}

GameCircle::LeaderboardId SocialGamingService::getLeaderboardId(GameMode mode) {
    switch (mode) {
        case GAME_MODE_ARCADE: return GameCircle::LEADERBOARD_ID_ARCADE;
        case GAME_MODE_GEM_COLLECTOR: return GameCircle::LEADERBOARD_ID_GEM_COLLECTOR;
        case GAME_MODE_SCORE_PANIC: return GameCircle::LEADERBOARD_ID_SCORE_PANIC;
        case GAME_MODE_MONSTER_FIGHT: return GameCircle::LEADERBOARD_ID_MONSTER_FIGHT;
        case GAME_MODE_TIME_ATTACK: break;
    }
    return std::nullopt;
}

}  // namespace game
