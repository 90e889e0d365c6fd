/*
 * Draws the moving background of the menu: island and smoke first, then ripple, waves and birds.
 * The two steps are separate so that the menu can put its title between them. Each bird then keeps
 * itself going, as a flight ends in a rest and the rest in the next flight, while one shared
 * counter limits how many fly unseen.
 */
#include "game/screens/menu-scenery.hpp"

#include "engine/animation.hpp"
#include "game/board/swipe-utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

constexpr Vec2 CRATER_SIZE{10, 2};
// Matched by index with `MENU_WAVE_POS`: the fifth wave, on the island's right shore, gets -18.
// Moving a point there means moving its tilt here.
constexpr std::array<float, 11> WAVE_TILTS{0, 0, 5, -10, -18, 0, 0, 0, -5, -15, -30};

constexpr int BIRDS = 7;
// With 7 birds, at least 2 of those in flight can be seen if all are flying.
constexpr int MAX_HIDDEN_FLIGHTS = 5;
constexpr double FLIGHT_SECONDS = 10;
constexpr float FLIGHT_LENGTH = 2.5f;  ///< Times the bird point's distance from the middle.

}  // namespace

void MenuScenery::createIsland(qv::Layer& layer) {
    const auto background = qv::Sprite::create(
        stage_.kit, {.texture = stage_.zbt.packPath("images/menu/menu-background", ".jpg"), .layer = &layer});
    background->setPriority(0);
    background->setScale({layout_.MENU_BG_SCALE, layout_.MENU_BG_SCALE});
    stage_.particleHelper.createVolcanoSmokeEffect(layer, layout_.MENU_VOLCANO_SMOKE_POS,
                                                   stage_.zbt.iPhoneAdjust(CRATER_SIZE));
}

void MenuScenery::createSeaAndBirds(qv::Layer& layer) {
    stage_.particleHelper.createRippleEffect(layer, layout_.MENU_RIPPLE_POS, layout_.MENU_RIPPLE_SIZE);
    for (std::size_t i = 0; i < WAVE_TILTS.size(); ++i) {
        createEffect(stage_, effects::WAVE, layer, layout_.MENU_WAVE_POS[i])->setRot(WAVE_TILTS[i]);
    }
    for (int i = 0; i < BIRDS; ++i)
        animateBird(*createEffect(stage_, effects::BIRD, layer, layout_.MENU_BIRD_POS));
}

// The side is read from where the bird is now. With the bird point at x = 500, the first flight
// starts near 500 and covers -2.5 * 500 = -1250, ending near -750. The next one starts near -500
// and covers 1250 the other way.
void MenuScenery::animateBird(qv::DisplayObject& bird) {
    engine::Random& random = stage_.engine.scenery;
    const auto stray = [&](int reach) {
        reach = stage_.zbt.iPhoneAdjust(reach);
        return static_cast<float>(random.range(-reach, reach));
    };
    const Vec2 home = layout_.MENU_BIRD_POS * Vec2{bird.getPos().x < 0 ? -1.0f : 1.0f, 1};
    const Vec2 start = home + Vec2{stray(150), stray(80)};

    // Some flights go unseen, so that the flock differs each time.
    const bool isHidden = hiddenFlights_ < MAX_HIDDEN_FLIGHTS && random.percent() <= 50;
    // Taken here and given back in `rest`, which remembers this flight's own choice, so the count
    // stays right however the birds overlap.
    if (isHidden) ++hiddenFlights_;
    bird.setColor(isHidden ? engine::TRANSPARENT : engine::WHITE);

    const auto flyBack = [this, &bird] {
        bird.flipHorizontal();
        animateBird(bird);
    };
    // The rest and the flight both run in the bird's scope, which is why they may hold the bird by
    // reference.
    const auto rest = [this, &bird, isHidden, flyBack] {
        if (isHidden) --hiddenFlights_;
        zbt::ZBTTimer::startTimer(bird.scope(), stage_.engine.scenery.range(6, 11), flyBack);
    };
    // The distance follows from `home`, not from the scattered start, so all flights are equally
    // long and fast.
    engine::Animation(bird)
        .setLoc(start)
        .moveLoc({-FLIGHT_LENGTH * home.x, 0}, FLIGHT_SECONDS)
        .play(bird.scope(), rest);
}

}  // namespace game
