/*
 * Tests sound at three levels: the timing of an AudioSource, the length of a loaded clip, and the
 * mixer device with and without a working driver. Playback has to keep its timing and its calls
 * have to stay usable when nothing can be heard.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace spellbough {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutADevice) {
    auto& source = root.addChild("speaker").add<AudioSource>();
    source.clip = {"chime", 0.5f};
    // With game time frozen, only real time can end the half-second clip: it still sounds at 0.4 s
    // and is over at 0.6 s.
    world.time.scale = 0;
    source.play();
    run(0.4f);
    EXPECT_TRUE(source.isSounding());
    run(0.2f);
    EXPECT_FALSE(source.isSounding());

    source.loop = true;
    source.play();
    run(2);
    EXPECT_TRUE(source.isSounding());
    source.node().setActive(false);
    EXPECT_FALSE(source.isSounding());
}

TEST(AudioClip, KnowsItsLength) {
    const AudioClip clip = AudioClip::load("WinGame");
    constexpr float bytesPerSecond = 44100 * 2;
    // The tolerance of 0.01 s equals 882 bytes, which leaves room for a small file header.
    EXPECT_NEAR(clip.length, file_size(resources::require(clip.assetPath())) / bytesPerSecond, 0.01f);
    EXPECT_THROW(AudioClip::load("nothing"), std::runtime_error);
}

TEST(MixerAudioDevice, PlaysWithADeviceAndGoesOnWithout) {
    const LogCapture log;
    for (const std::string driver : {"dummy", "absent"}) {
        // Set before the device is built, because SDL picks its driver on opening audio. Without a
        // device the voice is 0, and the calls below must accept it.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        MixerAudioDevice device;
        const AudioDevice::Voice voice = device.play(AudioClip::load("ButtonIn"), 1, true);
        EXPECT_EQ(voice != 0, driver == "dummy");
        device.setVolume(voice, 0.5f);
        device.stop(voice);
    }
    EXPECT_TRUE(log.contains("Playing without sound"));
}

TEST(MixerAudioDevice, AMissingDeviceIsOneLine) {
    const auto openMissingDevice = [] {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "absent", 1);
        const MixerAudioDevice device;
        // The death test runs this in a child process. Leaving by _exit skips exit handlers, so
        // the pattern, which spans the whole of stderr, sees just what opening the device wrote.
        _exit(0);
    };
    EXPECT_EXIT(openMissingDevice(), testing::ExitedWithCode(0), "^[^\n]*Playing without sound[^\n]*\n$");
}

} // namespace
} // namespace spellbough
