#pragma once

#include "game/data/saved-records.hpp"
#include "game/effects/stage.hpp"

// The small services of the play screen.

namespace game {

inline constexpr int SCORE_PER_PIECE = 10;

/// Plays the three game tracks in turn, one for each level.
class MusicManager {
public:
    explicit MusicManager(const Stage& stage) : stage_(stage) {}

    void init() { trackNumber_ = stage_.engine.scenery.range(0, TRACKS); }
    void start();
    void stop();

    /// A track's record for `SwipeAudio`: it loops when started, and fades for 2 s when stopped.
    static MusicRecord record(const zbt::ZBT& zbt, std::string track);

private:
    static constexpr int TRACKS = 3;

    MusicRecord currentTrack() const { return record(stage_.zbt, "track" + std::to_string(trackNumber_)); }

    const Stage& stage_;
    int trackNumber_ = 0;
};

/// The points of the current level.
class PointsManager {
public:
    void init(int level);
    /// The level is won: it starts again from 0 points, and counts none until the next `init`.
    void closeLevel();
    /// Adds and returns what a resolution of that many pieces is worth.
    int trackPoints(int pieces, bool awardPerfect);
    int getProgress() const;

    PointData getSavePointData() const { return {levelPoints_}; }
    void loadData(const PointData& data) { levelPoints_ = data.levelPoints; }

private:
    int requiredPoints_ = 0;
    int levelPoints_ = 0;
    bool isClosed_ = false;
};

/// The total score of the game.
class ScoreManager {
public:
    void init() { score_ = 0; }
    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    void updateScore(int points) { score_ += points; }

private:
    int score_ = 0;
};

/// Shows the play screen's backgrounds in turn.
class BackgroundManager {
public:
    explicit BackgroundManager(const Stage& stage) : stage_(stage) {}

    static constexpr int getMaxBackground() { return GAME_BACKGROUND_MANAGER_NUM_BACKGROUNDS; }

    void init(qv::Layer& layer);
    /// Nothing once the game scene has closed.
    void loadBackground();
    void unloadBackground();

private:
    const Stage& stage_;
    std::weak_ptr<qv::Layer> layer_;  ///< The game scene's, which may have closed.
    int bgNum_ = 0;
    std::shared_ptr<qv::Sprite> bg_;
};

/// One camera for the layers that shake together.
class CameraManager {
public:
    explicit CameraManager(engine::Engine& engine) : random_(engine.scenery), scope_(engine.actions) {}

    void init(std::initializer_list<qv::Layer*> layers);
    /// Shakes for a second. A shake during a shake does not lengthen it.
    void shake();
    void unShake();
    void destroy();

private:
    void shakeStep();

    engine::Random& random_;
    std::shared_ptr<engine::Camera> camera_;
    engine::ActionHandle animShake_;
    engine::Scope scope_;
};

}  // namespace game
