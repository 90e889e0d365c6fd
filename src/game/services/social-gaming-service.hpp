#pragma once

#include <vector>

#include "game/data/game-mode.hpp"
#include "zbt/bridges.hpp"

namespace game {

/// The game service's bridge module. Off mobile there is no bridge, and every call does nothing.
class GameCircle {
public:
    using MapHandle = zbt::ZBTVEXOAmazonGameCircle::MapHandle;
    using LeaderboardId = std::optional<std::string_view>;

    static constexpr std::string_view LEADERBOARD_ID_ARCADE = "plm_arcade";
    static constexpr std::string_view LEADERBOARD_ID_GEM_COLLECTOR = "plm_gem_collector";
    static constexpr std::string_view LEADERBOARD_ID_SCORE_PANIC = "plm_score_panic";
    static constexpr std::string_view LEADERBOARD_ID_MONSTER_FIGHT = "plm_monster_fight";
    static constexpr std::string_view LEADERBOARD_ID = LEADERBOARD_ID_ARCADE;

    /// The achievements registered with the service. The game unlocks none itself.
    static std::vector<std::string> achievementIds();

    explicit GameCircle(zbt::ZBTVEXOAmazonGameCircle* bridge) : bridge_(bridge) {}
    /// Its listener acts on this very object.
    GameCircle(const GameCircle&) = delete;
    GameCircle& operator=(const GameCircle&) = delete;

    void init();
    void showLogin();
    void submitScore(LeaderboardId leaderboardId, int score);
    void showLeaderboards();
    bool resolveWhispersyncConflict(MapHandle map, const std::string& key, bool useLocalValue);
    void onWhispersyncConflicts(MapHandle map, const std::string& key, const std::string& localValue,
                                const std::string& cloudValue);

private:
    zbt::ZBTVEXOAmazonGameCircle* bridge_;
    /// Set by `init`. The host's bridge outlives the game: the listener goes with it.
    zbt::BridgeSubscription onConflicts_;
};

/// What the rest of the game asks of the game service.
class SocialGamingService {
public:
    explicit SocialGamingService(GameCircle& gameCircle) : gameCircle_(gameCircle) {}

    void init() { gameCircle_.init(); }
    void submitScore(GameCircle::LeaderboardId leaderboardId, int score) {
        gameCircle_.submitScore(leaderboardId, score);
    }
    void showLeaderboards() { gameCircle_.showLeaderboards(); }
    /// "Time Attack" has no board of its own.
    static GameCircle::LeaderboardId getLeaderboardId(GameMode mode);

    // Hooks for a service that tracks progress; this one does not.
    void reportPlayedGameMode(GameMode /*mode*/) {}
    void reportReachedLevel(int /*level*/, GameMode /*mode*/) {}
    void reportPlayedLevel(int /*levels*/) {}
    void onAppWillEnterForeground() {}

private:
    GameCircle& gameCircle_;
};

}  // namespace game
