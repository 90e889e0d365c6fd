#include "host/stand-ins.hpp"

#include "game/app/application.hpp"

#include "support/engine-fixture.hpp"

namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;
using FacebookEvent = host::Facebook::Event;

struct StandIns : support::EngineFixture {
    host::StandIns standIns{engine};
};

TEST_F(StandIns, RepliesComeAtTheNextStepEvenDuringAPause) {
    std::vector<std::string> heard;
    host::Facebook& facebook = standIns.facebook;
    // The returned subscription has to be kept in a local, because the listener goes when its
    // subscription does. Publishing from inside the login reply makes one reply ask for another.
    const auto onLogin = facebook.setListener(FacebookEvent::DID_LOGIN, [&](auto&) {
        heard.emplace_back("logged in");
        facebook.publish("title", "message", "url", "image", "me");
    });
    const auto onClosed = facebook.setListener(FacebookEvent::PUBLISH_DIALOG_CLOSED, [&](auto& reply) {
        heard.emplace_back(reply.success ? "published" : "cancelled");
    });
    // With this flag off the publish dialog still closes, but its reply has success false, so
    // "cancelled" is expected.
    facebook.publishes = false;
    engine.actions.detachRoot();

    facebook.login();
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("logged in"));
    // The dialog's reply was not part of the previous step, although publish was called during it;
    // a request made inside a reply waits for a later step.
    step(5);
    EXPECT_THAT(heard, ElementsAre("logged in", "cancelled"));
}

/// The host's bridges outlive the game that listens to them: a second one, after a restart, on the same
/// bridges.
TEST(Bridges, NothingOfAGameThatHasGoneHearsThem) {
    // The first pair is spelled out to give the list its element type; the second, in bare braces,
    // is converted to it.
    for (const auto& [os, platform] :
         {std::pair{"iOS", host::Platform::IOS}, {"Android", host::Platform::ANDROID}}) {
        support::TestEngine device({os, 768, 1024});
        host::StandIns standIns{device.engine};
        auto app = std::make_unique<game::Application>(device.engine, standIns.bridgesOf(platform));
        device.wait(4);
        // Starting the social network is what sets the game's listeners on the Facebook bridge, so
        // without this call the login further down would test nothing.
        app->services.facebook.init();
        // The game goes here while its engine and the bridges live on. Apart from the back press,
        // what follows has no expectation of its own: a listener left behind would run on the
        // destroyed game.
        app.reset();

        using Event = zbt::ZBTVEXOAppIOS::Event;
        for (const auto event : {Event::APP_DID_BECOME_ACTIVATE, Event::APP_WILL_ENTER_FOREGROUND,
                                 Event::APP_DID_ENTER_BACKGROUND, Event::APP_OPENED_FROM_URL}) {
            standIns.appIOS.raise(event);
        }
        EXPECT_FALSE(standIns.helper.pressBack()) << os << ": the press is left to the host";
        const std::string saved = "return { levelData = { level = 2 } }";
        standIns.gameCircle.raiseConflict("game0", saved, saved);
        standIns.facebook.login();
        // The login reply is delivered by a step, so the test must take one before the bridges go.
        device.step();
    }
}

/// A game that goes after a newer one has come on the same bridges leaves the newer one's listeners there.
TEST(Bridges, AGameThatGoesTakesOffOnlyItsOwnListeners) {
    for (const auto& [os, platform] :
         {std::pair{"iOS", host::Platform::IOS}, {"Android", host::Platform::ANDROID}}) {
        // Each game gets an engine of its own, so that device.log holds what the newer game does
        // and not what the older one does.
        support::TestEngine olderDevice({os, 768, 1024});
        support::TestEngine device({os, 768, 1024});
        host::StandIns standIns{device.engine};
        auto older = std::make_unique<game::Application>(olderDevice.engine, standIns.bridgesOf(platform));
        older->services.facebook.init();
        game::Application newer(device.engine, standIns.bridgesOf(platform));
        newer.services.facebook.init();
        // The older game goes after the newer one has set its listeners. Clearing a bridge's
        // listeners wholesale at this point would silence the newer game too.
        older.reset();
        device.log.clear();

        // Walks the enumerators by number from 0 through APP_OPENED_FROM_URL, so an event added
        // after that one would be left out.
        for (int event = 0; event <= static_cast<int>(zbt::ZBTVEXOAppIOS::Event::APP_OPENED_FROM_URL);
             ++event)
            standIns.appIOS.raise(static_cast<zbt::ZBTVEXOAppIOS::Event>(event));
        const bool backHandled = standIns.helper.pressBack();
        const std::string saved = "return { levelData = { level = 2 } }";
        standIns.gameCircle.raiseConflict("game0", saved, saved);
        standIns.facebook.login();
        device.step();

        // The save conflict is expected to be resolved on both platforms, while the lifecycle
        // events and the user lookup after login are expected on iOS alone.
        std::vector<std::string> heard = {"[bridge] resolveWhispersyncConflict game0 true"};
        if (platform == host::Platform::IOS) {
            heard.insert(heard.end(), {"appDidBecomeActive", "appWillResignActive", "appWillEnterForeground",
                                       "appDidEnterBackground", "appWillTerminate", "appOpenedFromUrl",
                                       "[bridge] getUserDetails me"});
        } else {
            EXPECT_TRUE(backHandled) << "the splash screen takes the press";
        }
        // A superset match lets the newer game log other lines as well and ignores the order of
        // the lines.
        EXPECT_THAT(device.log, testing::IsSupersetOf(heard)) << os;
    }
}

/// A game that goes before its social network has started has set no listener there.
TEST(Bridges, AGameThatNeverLoggedInLeavesTheSocialNetworkToOthers) {
    support::TestEngine device({"iOS", 768, 1024});
    host::StandIns standIns{device.engine};
    auto app = std::make_unique<game::Application>(device.engine, standIns.bridgesOf(host::Platform::IOS));
    // The last enumerator plus one is the number of events, as long as the enumerators count up
    // from 0 without gaps.
    constexpr int EVENTS = static_cast<int>(FacebookEvent::RETRIEVED_GRAPH_REQUEST_DATA) + 1;
    int heard = 0;
    std::vector<zbt::BridgeSubscription> someoneElses;
    for (int event = 0; event < EVENTS; ++event) {
        // One listener per event makes the expected total equal to EVENTS: a lower count would
        // mean that the game took off a listener it had not set.
        someoneElses.push_back(
            standIns.facebook.setListener(static_cast<FacebookEvent>(event), [&](auto&) { ++heard; }));
    }
    // init was not called on this game's social network, so its destructor has nothing of its own
    // to take off the Facebook bridge.
    app.reset();
    const auto raiseAll = [&] {
        for (int event = 0; event < EVENTS; ++event)
            standIns.facebook.raise(static_cast<FacebookEvent>(event), {});
        device.step();
    };
    raiseAll();
    EXPECT_EQ(heard, EVENTS);

    // Destroying the subscriptions removes the listeners, so the second round of events must leave
    // the count where it was.
    someoneElses.clear();
    raiseAll();
    EXPECT_EQ(heard, EVENTS) << "a listener goes with its subscription";
}

// Observes the audio bridge from the far side: tests give it resource addresses and channels, and
// playing() reports what the mixer holds. The address ending in raw/track2 shows up there as
// track2.ogg.
struct AndroidAudio : StandIns {
    /// The files that are playing, with their levels.
    std::vector<std::pair<std::string, float>> playing() const {
        std::vector<std::pair<std::string, float>> found;
        for (const auto& sound : engine.mixer.sounds()) {
            if (sound->isPlaying()) found.emplace_back(sound->file().filename(), sound->getVolume());
        }
        return found;
    }

    host::AndroidAudio& audio = standIns.audioAndroid;
    const std::string menu = "android.resource://com.example.palmora/raw/menu";
    const std::string track = "android.resource://com.example.palmora/raw/track2";
};

TEST_F(AndroidAudio, ATrackPlayedAgainAfterAFadeOutIsAtItsChannelsLevel) {
    audio.loadMusic(0, track, true, 0.4, 0.4);
    EXPECT_THAT(playing(), ElementsAre(Pair("track2.ogg", FloatEq(0.4f))));

    // This sets the level of the track itself, not of channel 0. Playing it again must go back to
    // the channel's 0.4, or a faded track would stay silent.
    audio.setMusicVolume(track, 0, 0);
    audio.stopMusic(track);
    step();
    // Stopping does not discard the player, even after a step, which is why playMusic can start
    // the track without loading it again.
    ASSERT_TRUE(audio.isMusicPlayerExist(track));
    audio.playMusic(track);
    EXPECT_THAT(playing(), ElementsAre(Pair("track2.ogg", FloatEq(0.4f))));

    audio.stopMusic(track);
    // The channel's level changes while the track is stopped and is picked up at the next play.
    // The call for channel 1 shows that another channel's level does not leak in: the result is
    // 0.25, not 1.
    audio.updateMusicVolume(0, 0.25, 0.25);
    audio.updateMusicVolume(1, 1, 1);
    audio.playMusic(track);
    EXPECT_THAT(playing(), ElementsAre(Pair("track2.ogg", FloatEq(0.25f))));
}

TEST_F(AndroidAudio, ResumingLeavesAStoppedTrackStopped) {
    audio.loadMusic(0, menu, true, 1, 1);
    // Loading with these arguments starts the music at once, so menu must be stopped explicitly.
    // Resuming may then bring back what pauseAllMusics paused, which is track2 and not menu.
    audio.stopMusic(menu);
    audio.loadMusic(0, track, true, 1, 1);
    audio.pauseAllMusics();
    step();
    EXPECT_THAT(playing(), IsEmpty());
    audio.resumeAllMusics();
    EXPECT_THAT(playing(), ElementsAre(Pair("track2.ogg", 1)));
}

TEST_F(AndroidAudio, EffectsOverlapAreHeardAndEnd) {
    const int punch = audio.loadSound("audio/punch-1.ogg", true);
    EXPECT_THAT(playing(), IsEmpty());
    // Two plays of one loaded sound must give two separate entries with their own levels, 0.5 and
    // 1, rather than restart or adjust the first.
    audio.playSound(punch, 0, 0.5);
    audio.playSound(punch, 0, 1);
    EXPECT_THAT(playing(), ElementsAre(Pair("punch-1.ogg", 0.5), Pair("punch-1.ogg", 1)));

    // The buffer starts as zeros, so a peak above 0.1 can come only from what the mixer wrote into
    // it.
    std::vector<float> samples(8192);
    engine.mixer.mix(samples);
    EXPECT_GT(std::ranges::max(samples), 0.1f);
    wait(5);
    EXPECT_THAT(playing(), IsEmpty());
}

}  // namespace
