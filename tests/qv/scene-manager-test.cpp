/*
 * Runs scenes named a, b and c through the scene manager and compares the order of their handler
 * calls with a written story. Every handler appends "scene.hook" to that shared string, and a test
 * may plant a reaction that runs inside one such call. Reading the story through heard() also
 * empties it, so each expectation covers what happened since the last reading. The later tests
 * look at the render list and at where transitions place the layers of both scenes.
 */
#include "qv/manager/scene-manager.hpp"

#include "support/kit-fixture.hpp"

namespace qv {
namespace {

using support::IsAt;
using testing::ElementsAre;

struct Scenes : support::KitFixture {
    /// Tells the fixture of every call, and has one touch-enabled layer named after its scene.
    struct Handler : SceneHandler {
        explicit Handler(Scenes& owner) : test(owner) {}

        void note(const std::string& hook) {
            const std::string call = scene->getName() + '.' + hook;
            test.story += call + ' ';
            // extract() takes the reaction out of the map before it runs, so it cannot fire twice,
            // and the node kept here owns the callback while it closes scenes and causes further
            // notes.
            if (const auto reaction = test.reactions.extract(call)) reaction.mapped()();
        }

        void onCreate(const OpenParams& params) override {
            EXPECT_EQ(params.scene, scene);
            Layer::create(test.kit, {scene, true})->setName(scene->getName());
            note("create");
        }
        void onStart() override { note("start"); }
        void onResume() override { note("resume"); }
        void onPause() override { note("pause"); }
        void onStop() override { note("stop"); }
        void onDestroy() override { note("destroy"); }
        void onEnterFrame() override { note("frame"); }
        void onKeyDown(const engine::KeyEvent&) override { note("key"); }
        void onTouchDown(const engine::TouchEvent&) override { note("touch"); }

        Scenes& test;
    };

    Scenes() {
        for (const char* path : {"a", "b", "c"}) {
            scenes.getSceneFactory().registerModule(path,
                                                    [this] { return std::make_shared<Handler>(*this); });
        }
    }
    // Closing scenes calls handlers that write to `story` and look into `reactions`. The base
    // destructor would close them too, but only after those members are gone, so it has to happen
    // here.
    ~Scenes() override { scenes.destroyAllScenes(); }

    void open(std::initializer_list<const char*> paths) {
        for (const char* path : paths) scenes.openScene(path);
        // The calls made while opening are not part of what a test expects.
        story.clear();
    }

    std::string heard() { return std::exchange(story, {}); }

    /// The names of the layers in the render list of the next frame.
    std::string drawn() {
        step();
        std::string names;
        for (const auto& entry : engine.renderList)
            names += static_cast<const Layer&>(*entry.lock()).getName();
        return names;
    }

    SceneManager& scenes = kit.sceneManager;
    std::map<std::string, engine::Callback> reactions;  ///< Each runs once, inside the call it is named for.
    std::string story;
};

TEST_F(Scenes, OpenReplaceAndCloseInOrder) {
    open({"a"});
    scenes.openScene("b");
    EXPECT_EQ(heard(), "a.pause b.create b.start b.resume ");
    EXPECT_EQ(scenes.openScene("a"), nullptr);
    // The replacement is created before the old scene is destroyed, but starts only afterwards.
    // Scene a lies beneath and hears nothing.
    scenes.openNextScene("c");
    EXPECT_EQ(heard(), "b.pause b.stop c.create b.destroy c.start c.resume ");
    EXPECT_EQ(scenes.closeScene()->getName(), "a");
    EXPECT_EQ(heard(), "c.stop c.destroy a.resume ");

    open({"b"});
    EXPECT_EQ(scenes.closeScene({.closingScene = "c"}), nullptr);
    // Scene a is not the current one, so it closes without a scene to return, and the unknown
    // transition name neither stops that nor leaves a line in the log.
    EXPECT_EQ(scenes.closeScene({.animation = "no such transition", .closingScene = "a"}), nullptr);
    EXPECT_EQ(heard(), "a.stop a.destroy b.resume ");
    scenes.closeScene();
    // No scene is left by now: this call, the tap and the frame must all pass without a handler
    // call.
    scenes.closeScene();
    tap({});
    step();
    EXPECT_EQ(heard(), "b.stop b.destroy ");
    EXPECT_EQ(engine.propCount(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(Scenes, OnlyTheCurrentOneHearsInputAndSensitiveTouchHearsWhatWasStopped) {
    open({"a", "b"});
    const auto everything = [&] {
        tap({});
        engine.input.key(1, true);
        step();
        return heard();
    };
    EXPECT_EQ(everything(), "b.touch b.key b.frame ");
    Scene& current = *scenes.getCurrentScene();
    // Listeners on the scene come before its handler, so stopping the event there keeps it from
    // the handler. Sensitive touch lifts that for touches, while keys stay blocked.
    current.addEventListener(engine::EVENT_TOUCH_DOWN, std::mem_fn(&engine::Event::stop));
    current.addEventListener(engine::EVENT_KEY_DOWN, std::mem_fn(&engine::Event::stop));
    EXPECT_EQ(everything(), "b.frame ");
    current.enableSensitiveTouch(true);
    EXPECT_EQ(everything(), "b.touch b.frame ");
    // This makes a the current scene without a pause or resume call; either would show up in the
    // next story.
    scenes.orderToBack("b");
    EXPECT_EQ(everything(), "a.touch a.key a.frame ");
}

TEST_F(Scenes, AHandlerMayCloseItsOwnScene) {
    open({"a"});
    for (const std::string hook : {"b.start", "b.touch", "b.key", "b.frame"}) {
        // The scene closes while the manager is still inside the named call. For "b.start" this
        // means that b.resume must never follow.
        reactions[hook] = [&] { scenes.closeScene(); };
        scenes.openScene("b");
        tap({});
        engine.input.key(1, true);
        step(2);
        const std::string calls = heard();
        EXPECT_THAT(calls, testing::HasSubstr(hook + " b.stop b.destroy a.resume "));
        // The last mention of b has to be its destruction, so no later touch, key or frame reached
        // the closed scene.
        EXPECT_EQ(calls.rfind("b."), calls.find("b.destroy")) << calls;
        EXPECT_EQ(engine.propCount(), 2u);
    }
}

TEST_F(Scenes, TheRenderListRunsFromBackgroundThroughScenesToFront) {
    open({"a", "b", "c"});
    const auto background = Layer::create(kit, {});
    background->setName("_");
    scenes.addBackgroundLayer(background);
    EXPECT_EQ(drawn(), "_abc");
    scenes.findSceneByName("b")->setVisible(false);
    EXPECT_EQ(drawn(), "_ac");

    const auto front = scenes.findSceneByName("a")->getRenderTable()[0];
    // A front layer is drawn once, not twice: it leaves its place among the scenes and moves to
    // the end, which turns "_ac" into "_ca". Adding it again is refused.
    EXPECT_TRUE(scenes.addFrontLayer(front));
    EXPECT_FALSE(scenes.addFrontLayer(front));
    EXPECT_EQ(drawn(), "_ca");
    EXPECT_EQ(scenes.removeFrontLayer(background), 0);
    EXPECT_EQ(scenes.removeBackgroundLayer(background), 1);

    scenes.closeScene({.closingScene = "a"});
    EXPECT_EQ(drawn(), "c") << "a front layer goes with its scene";
}

TEST_F(Scenes, ATransitionKeepsEverythingAwayUntilItEnds) {
    open({"a", "b"});
    scenes.closeScene({.animation = "popOut", .onCloseComplete = [&] { scenes.openScene("c"); }});
    // One step short of the end: at 60 steps a second the default popOut lasts 24 steps, or 0.4
    // seconds. In these 23 steps neither scene hears a frame or the tap.
    step(23);
    tap({});
    scenes.orderToFront("a");
    // Both calls are made only because the first answers null; a scene from openScene() would skip
    // closeScene() and its warning.
    EXPECT_FALSE(scenes.openScene("c") || scenes.closeScene());
    EXPECT_EQ(heard(), "b.stop ");
    EXPECT_THAT(log, ElementsAre("[warn]\tSceneManager\topenScene()\tScene transitioning!",
                                 "[warn]\tSceneManager\tcloseScene()\tScene transitioning!"));
    step();
    // The completion callback runs after a.resume, so it can open c at once, and c still gets its
    // frame in the same step.
    EXPECT_EQ(heard(), "b.destroy a.resume a.pause c.create c.start c.resume c.frame ");
}

TEST_F(Scenes, ATransitionThatAResumeDropsStillClosesItsScene) {
    open({"a", "b"});
    engine.actions.detachRoot();
    scenes.closeScene({.animation = "popOut"});
    // No step is run in this test, so the scene closes by the time the root is back, not after the
    // 24 steps of the transition.
    engine.actions.reattachRoot();
    EXPECT_EQ(heard(), "b.stop b.destroy a.resume ");
    EXPECT_FALSE(scenes.isTransitioning());
}

TEST_F(Scenes, EachTransitionMovesBothScenesAndLeavesTheArrivingOneAtRest) {
    struct Look {
        float alpha = 1;
        Vec2 corner;  ///< Where the top left of its layer shows on the screen.
    };
    const auto expectLook = [](Scene& scene, const Look& look) {
        const auto layer = scene.getRenderTable()[0];
        EXPECT_NEAR(layer->worldColor().a, look.alpha, 1e-3);
        EXPECT_THAT(layer->screenRect().min, IsAt(look.corner.x, look.corner.y));
    };
    struct Case {
        const char* name;
        int steps;
        Look leaving;  ///< After a quarter of a second, as is `arriving`.
        Look arriving;
    };
    // The screen is 768 by 1024 and a quarter of each move is done. A slide has covered 1024 / 4 =
    // 256 or 768 / 4 = 192 pixels. For popIn the scale is 0.5 + 0.5 / 4 = 0.625, which puts the
    // corner at 768 * (1 - 0.625) / 2 = 144. The fade takes twice the seconds asked for, and its
    // arriving scene is still unseen here.
    const Case cases[]{
        {"changeNow", 1, {}, {}},
        {"popIn", 60, {}, {0.25f, {144, 192}}},
        {"popOut", 60, {0.75f, {48, 64}}, {}},
        {"fade", 120, {0.75f}, {0}},
        {"crossFade", 60, {0.75f}, {0.25f}},
        {"slideToTop", 60, {1, {0, -256}}, {1, {0, 768}}},
        {"slideToBottom", 60, {1, {0, 256}}, {1, {0, -768}}},
        {"slideToLeft", 60, {1, {-192, 0}}, {1, {576, 0}}},
        {"slideToRight", 60, {1, {192, 0}}, {1, {-576, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open({"a", "b"});
        const auto arriving = scenes.closeScene({.animation = c.name, .sec = 1});
        // Fifteen steps are a quarter of a second. changeNow ends with its first step, so it is
        // looked at after none.
        const int early = std::min(15, c.steps - 1);
        step(early);
        // The leaving scene stays the current one until the transition ends.
        expectLook(*scenes.getCurrentScene(), c.leaving);
        expectLook(*arriving, c.arriving);
        EXPECT_EQ(early + stepsUntil([&] { return !scenes.isTransitioning(); }), c.steps);
        expectLook(*arriving, {});
        EXPECT_EQ(drawn(), "a");

        scenes.closeScene({.animation = c.name});
        // Long enough for the fade as well, at twice the default 0.4 seconds. The stack must be
        // empty before the next case, since opening a scene that is already open gives null.
        wait(0.8);
        EXPECT_EQ(scenes.getScenesCount(), 0) << "with no scene to arrive";
    }
}

}  // namespace
}  // namespace qv
