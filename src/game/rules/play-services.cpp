#include "game/rules/play-services.hpp"

#include "game/hud/hud-layout.hpp"
#include "game/rules/mode-managers.hpp"
#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {

MusicRecord MusicManager::record(const zbt::ZBT& zbt, std::string track) {
    return {.soundFile = std::move(track),
            .soundExt = zbt.getMusicFormat(),
            .loop = true,
            .fadeOut = true,
            .time = 2};
}

void MusicManager::start() {
    trackNumber_ = trackNumber_ % TRACKS + 1;
    stage_.swipeAudio.playMusic(currentTrack());
}

void MusicManager::stop() {
    stage_.swipeAudio.stopMusic(currentTrack());
}

void PointsManager::init(int level) {
    levelPoints_ = 0;
    requiredPoints_ = 1000 + 200 * (level - 1);
}

int PointsManager::trackPoints(int pieces, bool awardPerfect) {
    const int points = pieces * (awardPerfect ? SCORE_PER_PIECE * 3 / 2 : SCORE_PER_PIECE);
    levelPoints_ += points;
    return points;
}

int PointsManager::getProgress() const {
    return percentOf(levelPoints_, requiredPoints_);
}

void BackgroundManager::init(qv::Layer& layer) {
    layer_ = &layer;
    bgNum_ = 0;
}

void BackgroundManager::loadBackground() {
    bgNum_ = bgNum_ % getMaxBackground() + 1;
    unloadBackground();
    const std::string base = "images/play-screen/backgrounds/background-" + std::to_string(bgNum_);
    bg_ = qv::Sprite::create(stage_.kit, {stage_.zbt.packPath(base, ".jpg"), layer_});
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
    zbt::ZBTTimer::startTimer(scope_, 1, [this] { unShake(); });
}

void CameraManager::shakeStep() {
    const auto jolt = [this] { return static_cast<float>(random_.range(-5, 5)); };
    camera_->loc = {jolt(), jolt()};
    zbt::ZBTTimer::restartTimer(animShake_, scope_, 0.05, [this] { shakeStep(); });
}

void CameraManager::unShake() {
    scope_.clear();
    camera_->loc = {};
}

void CameraManager::destroy() {
    scope_.clear();
    camera_.reset();
}

}  // namespace game
