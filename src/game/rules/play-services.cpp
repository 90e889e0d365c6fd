/*
 * Runs the play screen's music, level points, background pictures and camera shake. Tracks and
 * pictures move on by one with each start or load and wrap round after the last. Level points go
 * in cycles: `init` opens a level, `trackPoints` counts, and `closeLevel` stops the counting. The
 * shake lives on timers held in one scope, so clearing that scope ends it.
 */
#include "game/rules/play-services.hpp"

#include "game/hud/hud-layout.hpp"
#include "game/rules/mode-managers.hpp"
#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

/// The music fades out over this many seconds when it is stopped.
constexpr double MUSIC_FADE_SECONDS = 2;
/// A level's points to win it: the first level's, and what each further level adds.
constexpr int FIRST_LEVEL_POINTS = 1000;
constexpr int POINTS_PER_LEVEL = 200;
constexpr double SHAKE_SECONDS = 1;
constexpr double SHAKE_STEP_SECONDS = 0.05;
/// The farthest the camera jolts in a step, in world units each way.
constexpr int SHAKE_REACH = 5;

}  // namespace

MusicRecord MusicManager::record(const zbt::ZBT& zbt, std::string track) {
    return {.soundFile = std::move(track),
            .soundExt = zbt.getMusicFormat(),
            .loop = true,
            .fadeOut = true,
            .time = MUSIC_FADE_SECONDS};
}

void MusicManager::start() {
    // From here the number stays within 1 to 3: both 0 and 3 lead to 1, and 2 leads to 3.
    trackNumber_ = trackNumber_ % TRACKS + 1;
    stage_.swipeAudio.playMusic(currentTrack());
}

void MusicManager::stop() {
    // The track is named by the current number, so stop it before the next `start` moves the
    // number on.
    stage_.swipeAudio.stopMusic(currentTrack());
}

void PointsManager::init(int level) {
    levelPoints_ = 0;
    isClosed_ = false;
    // Level 1 needs 1000 points, and level 4 needs 1000 + 200 * 3 = 1600.
    requiredPoints_ = FIRST_LEVEL_POINTS + POINTS_PER_LEVEL * (level - 1);
}

void PointsManager::closeLevel() {
    levelPoints_ = 0;
    isClosed_ = true;
}

int PointsManager::trackPoints(int pieces, bool awardPerfect) {
    // The rate comes first, 10 * 3 / 2 = 15, so four pieces give 60 when perfect and 40 otherwise.
    const int points = pieces * (awardPerfect ? SCORE_PER_PIECE * 3 / 2 : SCORE_PER_PIECE);
    // A closed level gains nothing, but the caller still gets the points.
    if (!isClosed_) levelPoints_ += points;
    return points;
}

int PointsManager::getProgress() const {
    return percentOf(levelPoints_, requiredPoints_);
}

void BackgroundManager::init(qv::Layer& layer) {
    layer_ = layer.self<qv::Layer>();
    bgNum_ = 0;
}

void BackgroundManager::loadBackground() {
    const auto layer = layer_.lock();
    if (!layer) return;
    bgNum_ = bgNum_ % getMaxBackground() + 1;
    unloadBackground();
    const std::string base = "images/play-screen/backgrounds/background-" + std::to_string(bgNum_);
    bg_ = qv::Sprite::create(stage_.kit, {stage_.zbt.packPath(base, ".jpg"), layer.get()});
    bg_->setPriority(GAME_BOARD_BACKGROUND_LAYER);
    bg_->setScale(uniform(hudLayout(stage_.zbt).BACKGROUND_SCALE));
}

void BackgroundManager::unloadBackground() {
    zbt::safeDestroy(bg_);
}

void CameraManager::init(std::initializer_list<qv::Layer*> layers) {
    camera_ = std::make_shared<engine::Camera>();
    for (qv::Layer* layer : layers) layer->camera = camera_;
}

void CameraManager::shake() {
    shakeStep();
    zbt::ZBTTimer::startTimer(scope_, SHAKE_SECONDS, [this] { unShake(); });
}

void CameraManager::shakeStep() {
    const auto jolt = [this] { return static_cast<float>(random_.range(-SHAKE_REACH, SHAKE_REACH)); };
    camera_->loc = {jolt(), jolt()};
    zbt::ZBTTimer::restartTimer(animShake_, scope_, SHAKE_STEP_SECONDS, [this] { shakeStep(); });
}

void CameraManager::unShake() {
    // The pending step must go before the camera is centred, or it would jolt it again.
    scope_.clear();
    camera_->loc = {};
}

void CameraManager::destroy() {
    scope_.clear();
    camera_.reset();
}

}  // namespace game
