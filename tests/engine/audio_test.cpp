/*
 * Puts one Audio through effects, music and a missing file, first as constructed and then with a
 * device open, and expects the same answers both times.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/complaints.h"

namespace qelt {
namespace {

// Once without a device, and once with the real mixer playing into nothing.
struct AudioTest : testing::TestWithParam<bool> {};

TEST_P(AudioTest, PlaysAndStopsByHandle) {
    Audio sound;
    if (GetParam()) {
        // SDL reads the driver's name from the environment when its audio starts, so this must
        // come before `openDevice`.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(sound.openDevice());
    }
    std::vector<std::string> played;
    const Subscription listening = sound.played.connect([&](const std::string& file) { played.push_back(file); });

    const SoundId first = sound.playEffect("sounds/204.ogg", true);
    sound.stopEffect(first);
    const SoundId second = sound.playEffect("sounds/ios/101.mp3", true);
    sound.stopEffect(first);  // its channel now plays the second
    EXPECT_FALSE(sound.isPlaying(first));
    EXPECT_TRUE(sound.isPlaying(second));

    sound.playMusic("sounds/912.ogg", true);
    sound.playMusic("sounds/ios/911.mp3");
    EXPECT_EQ(sound.music(), "sounds/ios/911.mp3");
    sound.stopMusic();
    EXPECT_EQ(sound.music(), "");

    // Collecting starts here, so the one diagnostic counted below belongs to the missing file.
    test::Complaints complaints;
    EXPECT_EQ(sound.playEffect("sounds/none.ogg"), SoundId::None);
    EXPECT_EQ(complaints.diagnostics.size(), 1U);
    // Effects and music are told through the same signal, in the order played, and the file that
    // failed adds no entry.
    EXPECT_THAT(played,
                testing::ElementsAre("sounds/204.ogg", "sounds/ios/101.mp3", "sounds/912.ogg", "sounds/ios/911.mp3"));
}

INSTANTIATE_TEST_SUITE_P(WithDevice, AudioTest, testing::Bool());

}  // namespace
}  // namespace qelt
