/*
 * Reads a small puppet from JSON, plays its animations on a skeleton and checks poses, world
 * transforms and pictures against values worked out by hand. Data flows one way: the text becomes
 * shared SkeletonData, from which both the skeleton and the animation state are built; the state
 * then writes poses into the skeleton, which turns them into world transforms. The last test
 * breaks the same text in one place at a time and checks that the error tells where.
 */
#include "engine/skeleton/skeleton.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/skeleton/animation-state.hpp"
#include "engine/skeleton/skeleton-data.hpp"

namespace engine {
namespace {

constexpr float CLOSE = 1e-3f;

// The faults further down are made by replacing the first match of a piece of this text. A change
// here can make such a piece vanish or match at an earlier place.
const std::string PUPPET = R"({
  "bones": [
    {"name": "hip", "at": [10, 20], "turn": 90, "size": [2, 3]},
    {"name": "arm", "on": "hip", "at": [5, 1], "turn": -90, "size": [0.5, 1]},
    {"name": "hand", "on": "arm", "at": [4, 2]},
    {"name": "mirror", "size": [-1, 1]},
    {"name": "twin", "on": "mirror", "at": [7, 0], "turn": 30}
  ],
  "slots": [
    {"name": "glove", "on": "hand", "show": "open", "tint": [1, 0.5, 1, 1],
     "pictures": {"open": {}, "fist": {"at": [1, 2], "turn": 3, "size": [4, 5]}}},
    {"name": "sleeve", "on": "arm", "pictures": {"open": {}}},
    {"name": "other", "on": "twin", "pictures": {}}
  ],
  "animations": {
    "wave": {
      "seconds": 2,
      "move hand": [[1, [8, 0], "linear"]],
      "turn hand twin": [[0, 10], [1, 50, "in"], [2, 0, "out"]],
      "size arm": [[1, [3, 1]]],
      "tint glove": [[1, [0, 0.5, 1, 0], "linear"]],
      "show glove": [[0.5, "fist"], [1.5, null]]
    },
    "nod": {"seconds": 0.4, "turn hand": [[0.4, 40, "linear"]]}
  }
})";

class SkeletonTest : public testing::Test {
protected:
    // The order matters: update() moves the time, apply() writes the local poses for that time,
    // and only then can the world transforms be worked out from them.
    void advance(float seconds) {
        state.update(seconds);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    const Slot& glove() const { return skeleton.slots()[0]; }
    const Bone& hand() const { return skeleton.boneOf(glove()); }
    const Bone& twin() const { return skeleton.boneOf(skeleton.slots()[2]); }

    // Comes first because the two members below are built from it. They must share this very
    // object, as apply() refuses a skeleton made from other data.
    std::shared_ptr<const SkeletonData> data = readSkeletonData(PUPPET, "puppet.json");
    Skeleton skeleton{data};
    AnimationState state{data};
};

TEST_F(SkeletonTest, TransformsPassDownTheChainOfParents) {
    // The hip scales the arm's (5, 1) to (10, 3) and turns it to (-3, 10), so the arm is at (7,
    // 30). Rotations add to 0 and scales multiply axis by axis to (1, 3), so the hand's (4, 2)
    // becomes (4, 6) and ends at (11, 36). Multiplying whole matrices would give another result.
    EXPECT_NEAR(hand().worldX, 11, CLOSE);
    EXPECT_NEAR(hand().worldY, 36, CLOSE);
    EXPECT_NEAR(hand().worldRotation, 0, CLOSE);
    EXPECT_NEAR(hand().m00, 1, CLOSE);
    EXPECT_NEAR(hand().m11, 3, CLOSE);

    EXPECT_NEAR(twin().worldX, -7, CLOSE);
    // The parent's negative x scale turns its child the other way, from 30 to -30, besides moving
    // it to -7.
    EXPECT_NEAR(twin().worldRotation, -30, CLOSE);
    EXPECT_NEAR(twin().m00, -0.866, CLOSE);
    EXPECT_NEAR(twin().m10, 0.5, CLOSE);

    // The sleeve has a picture but no "show", so it starts with none. The name "open" is used by
    // two slots and listed once.
    EXPECT_EQ(skeleton.slots()[1].attachment, nullptr);
    EXPECT_EQ(data->attachmentNames(), (std::vector<std::string>{"fist", "open"}));
}

TEST_F(SkeletonTest, TimelinesEaseFromTheSetupPoseAndHoldTheirLastKey) {
    state.setAnimation("wave", false);
    advance(0.25f);
    // Moves and turns are offsets from the setup pose: 4 + 8 * 0.25 = 6. With no key at 0, the
    // track starts from the setup pose itself.
    EXPECT_NEAR(hand().pose.position.x, 6, CLOSE);
    // The curve written in a key shapes the way towards that key, so "in" belongs to the stretch
    // from 10 to 50.
    EXPECT_NEAR(hand().pose.rotation, 10 + 40 * ease(Ease::EASE_IN, 0.25f), CLOSE);
    EXPECT_NEAR(twin().pose.rotation, 30 + hand().pose.rotation, CLOSE);
    // Sizes multiply the setup size, so the factor 3 takes the hand's world scale from 1 to 3. A
    // key that names no curve gets SOFT_SMOOTH.
    EXPECT_NEAR(hand().worldScaleX, 1 + 2 * ease(Ease::SOFT_SMOOTH, 0.25f), CLOSE);
    EXPECT_NEAR(glove().color.a, 0.75, CLOSE);
    // A tint replaces the setup colour instead of multiplying it. Green is 0.5 in both, so it
    // stays there.
    EXPECT_NEAR(glove().color.g, 0.5, CLOSE);
    EXPECT_EQ(glove().attachment->name, "open");

    // The time is now exactly 0.5, and a picture key counts from its own time on.
    advance(0.25f);
    const auto& [name, x, y, scaleX, scaleY, rotation] = *glove().attachment;
    EXPECT_EQ(name, "fist");
    EXPECT_EQ((std::vector{x, y, rotation, scaleX, scaleY}), (std::vector<float>{1, 2, 3, 4, 5}));

    advance(1.25f);
    // The only move key is at 1 second and still holds at 1.75: 4 + 8 = 12.
    EXPECT_NEAR(hand().pose.position.x, 12, CLOSE);
    EXPECT_NEAR(hand().pose.rotation, 50 - 50 * ease(Ease::EASE_OUT, 0.75f), CLOSE);
    EXPECT_EQ(glove().attachment, nullptr);
}

TEST_F(SkeletonTest, NothingOfAnInterruptedAnimationLingers) {
    state.setAnimation("wave", false);
    advance(1.75f);
    state.setAnimation("nod", false);
    // No time passes, so the new animation must reset at once what it has no tracks for: position,
    // picture and tint.
    advance(0);
    EXPECT_NEAR(hand().worldX, 11, CLOSE);
    EXPECT_EQ(glove().attachment->name, "open");
    EXPECT_EQ(glove().color.a, 1);
}

TEST_F(SkeletonTest, ALoopWrapsAndAOneShotEndsOnceOnItsLastStep) {
    int ends = 0;
    state.onEnd = [&] { ++ends; };
    state.setAnimation("nod", true);
    advance(0.9f);
    // 0.9 seconds in a loop of 0.4 is 0.1 into the third round, a quarter of the way to 40.
    EXPECT_NEAR(hand().pose.rotation, 10, CLOSE);

    for (int played = 0; played < 2; ++played) {
        state.setAnimation("nod", false);
        // Nine steps reach 0.36 and the tenth should end it. Sums of 0.04f are rounded and need
        // not equal 0.4f exactly, yet the end may not slip to an eleventh step.
        for (int step = 0; step < 9; ++step) advance(0.04f);
        EXPECT_EQ(ends, played);
        advance(0.04f);
        EXPECT_EQ(ends, played + 1);
        advance(1);
        EXPECT_EQ(ends, played + 1);
        EXPECT_NEAR(hand().pose.rotation, 40, CLOSE);
    }
}

TEST_F(SkeletonTest, TheEndCallbackMayDestroyItsState) {
    auto doomed = std::make_unique<AnimationState>(data);
    std::string heard;
    // Forty characters are too many for a string's usual inner buffer, so the word lives on the
    // heap and belongs to the callback. It is read after the state is gone, so the callback must
    // outlive the state that held it.
    doomed->onEnd = [&, word = std::string(40, 'x')] {
        doomed.reset();
        heard = word;
    };
    doomed->setAnimation("nod", false);
    doomed->update(1);
    // The end has to be reported from here and not from update(), since `doomed` is still used
    // after that call.
    doomed->apply(skeleton);
    EXPECT_EQ(heard, std::string(40, 'x'));
}

TEST_F(SkeletonTest, RefusesAMissingAnimationAndAForeignSkeleton) {
    EXPECT_THROW(state.setAnimation("dance", true), std::runtime_error);
    // The text is the same but the data is another object, and equal contents are not enough.
    Skeleton stranger(readSkeletonData(PUPPET, "stranger.json"));
    EXPECT_THROW(state.apply(stranger), std::logic_error);
}

TEST(SkeletonFile, AFaultIsReportedWithItsFileAndKey) {
    // Bones "0" to "16", each hanging on the one before. The report names bones[16], so a chain of
    // 16 is accepted and the 17th bone is one too many.
    std::string longChain = R"({"name": "0"},)";
    for (int i = 1; i <= 16; ++i) {
        longChain += R"({"name": ")" + std::to_string(i) + R"(", "on": ")" + std::to_string(i - 1) + "\"},";
    }
    const struct {
        std::string good, bad, report;
    } cases[] = {
        {PUPPET, "", "parse error"},
        {PUPPET, "{}", "bones: missing"},
        {"[10, 20]", std::string(100000, '[') + std::string(100000, ']'), "bones[0].at: expected a list"},
        {"[10, 20]", "[1e999, 20]", "1e999"},
        {"[10, 20]", "[1e39, 20]", "bones[0].at[0]: expected a number"},
        {R"("turn": 90)", R"("trun": 90)", "bones[0].trun: unknown key"},
        {R"("turn": 90)", R"("on": "hand")", "bones[0].on: no earlier bone"},
        {R"("bones": [)", R"("bones": [)" + longChain, "bones[16].on: the chain"},
        {R"("name": "hand")", R"("name": "arm")", "bones[2].name: \"arm\" is used twice"},
        {R"("on": "hand")", R"("on": 3)", "slots[0].on: expected a name"},
        {R"("show": "open")", R"("show": "shut")", "slots[0].show: no picture"},
        {R"("seconds": 2)", R"("seconds": 0)", "animations.wave.seconds: must be above zero"},
        {R"("seconds": 2)", R"("seconds": 1.5)", "turn hand twin[2]: the key lies after"},
        {"[1, 50,", "[0, 50,", "turn hand twin[1]: times must rise"},
        {R"("in")", R"("bouncy")", "turn hand twin[1][2]: unknown curve"},
        {"[[1, [3, 1]]]", "[]", "size arm: expected at least one key"},
        {"size arm", "bend arm", "bend arm: unknown verb"},
        {"size arm", "size", "size: expected a verb and its targets"},
        {"size arm", "size arm arm", "size arm arm: a target has two tracks"},
        {"show glove", "show hand", "show hand: no slot"},
        {"show glove", "show glove sleeve", "show glove sleeve[0][1]: no picture of \"sleeve\""},
    };
    for (const auto& [good, bad, report] : cases) {
        SCOPED_TRACE(report);
        try {
            // If `good` were not in the puppet, replace() would throw std::out_of_range, which the
            // handler below does not catch, so an outdated case fails instead of passing
            // unnoticed.
            readSkeletonData(std::string(PUPPET).replace(PUPPET.find(good), good.size(), bad), "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("bad.json: ")) << message;
            EXPECT_NE(message.find(report), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine
