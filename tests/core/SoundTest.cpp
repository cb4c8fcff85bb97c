/*
 * Checks the sound controller and the volume registration by the clips that the test platform
 * reports as started and by the volumes of the sources. The fixture uses the controller that
 * CoreTest provides, together with its music source. Expected starts are listed exactly, so an
 * unwanted extra one fails as well.
 */
#include "core/GameAudio.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public CoreTest {
protected:
    // Taking the list also clears it, so each check sees only what started since the previous one.
    std::vector<std::string> started() { return platform.audio.takeStarted(); }

    SoundController& sound = *SoundController::instance;
    AudioSource& music = *sound.bgSoundSource;
};

TEST_F(SoundTest, EffectsShareAPoolAndButtonsDoNotPileUp) {
    // The second ButtonIn is ignored while the first still sounds, whereas Shuffle overlaps
    // itself; together they occupy three sources.
    for (int n = 0; n < 2; ++n) sound.PlaySfxIsExist(sound.ButtonIn);
    for (int n = 0; n < 2; ++n) sound.PlayRandomSfx(sound.Shuffle, 0.5f);
    EXPECT_THAT(started(), ElementsAre("ButtonIn", "Shuffle", "Shuffle"));
    sound.StopSF(sound.Shuffle);
    EXPECT_TRUE(sound.audioSources[0]->isSounding());

    sound.PlayRandomSfx(sound.Combo);
    EXPECT_EQ(sound.audioSources[1]->volume(), 0.5f);
    // Waits until the button sound is over, after which it may start again. The pool still holds
    // three sources, since finished or stopped ones are used again.
    run(sound.ButtonIn.length + 0.1f);
    sound.PlaySfxIsExist(sound.ButtonIn);
    EXPECT_THAT(started(), ElementsAre(testing::StartsWith("Combo-"), "ButtonIn"));
    EXPECT_EQ(sound.audioSources.size(), 3U);
}

TEST_F(SoundTest, SwitchedOffNothingPlaysEvenInTheNextRun) {
    sound.PlayMusicBg(sound.ListbgIngameLooop[0], 1);
    sound._TurnSound(false);
    sound._TurnMusicBackGround(false);
    EXPECT_FALSE(music.isSounding());
    sound.node().destroy();
    step();
    started();

    // Turns the static switches back on by hand, so the silence of the new controller has to come
    // from the saved settings.
    SoundController::_isMusic = SoundController::_isSound = true;
    auto& next = root.addChild("SoundController").add<SoundController>();
    next.PlayMusicBg(next.ListbgIngameLooop[0], 1);
    next.PlaySfxIsExist(next.ButtonIn);
    next.PlayRandomSfx(next.Combo);
    next.PlayRandomSfx(next.Shuffle, 1);
    EXPECT_THAT(started(), IsEmpty());
    // While sound is off, not even a source is created for the pool.
    EXPECT_THAT(next.audioSources, IsEmpty());
}

TEST_F(SoundTest, MusicGoesOnAcrossScenesAndComesBackAsTheScenesOwn) {
    const auto switchOffAndOn = [&] {
        sound._TurnMusicBackGround(false);
        sound._TurnMusicBackGround(true);
    };
    switchOffAndOn();
    world.scenes.add(ObjectTag::SceneGamePlay, {[](Node&) {}});
    world.scenes.load(ObjectTag::SceneGamePlay);
    // Runs past the end of the track; neither this nor the change of scene may start another.
    run(music.clip.length + 1);
    sound.PlayMusicBg(sound.ListbgMAinMenuLoop[0], 0.5f);
    EXPECT_THAT(started(), ElementsAre("ListbgMAinMenuLoop-0"));
    EXPECT_EQ(music.volume(), 0.5f);

    // The menu track was playing, but switching back on picks a track for the scene now loaded,
    // the game's.
    switchOffAndOn();
    EXPECT_THAT(started(), ElementsAre(testing::StartsWith("ListbgIngameLooop-")));
}

TEST_F(SoundTest, ADipRunsInRealTimeAndEndsAtTheTargetVolume) {
    sound.PlayMusicBg(sound.ListbgMAinMenuLoop[0], 0.8f);
    // With game time stopped, only a fade that follows real time can move the volume.
    world.time.scale = 0;
    sound.FadeMusic(1);
    run(0.5f);
    // Half of a one-second fall from 0.8 gives about 0.4. The next call starts a shorter dip,
    // which reaches zero after 0.325 seconds and is back at exactly 0.8 within another 0.27.
    EXPECT_NEAR(music.volume(), 0.4f, 0.03f);
    sound.FadeMusic(0.325f);
    run(0.325f);
    EXPECT_NEAR(music.volume(), 0, 0.06f);
    run(0.27f);
    EXPECT_EQ(music.volume(), 0.8f);
}

TEST_F(SoundTest, RegisteredSourcesFollowTheVolumeOfTheirKind) {
    Node& node = root.addChild("brook");
    auto& kept = node.add<AudioSource>();
    auto& gone = node.add<AudioSource>();
    GameAudio::setVolume(AudioType::Sound, 0.5f);
    // The volume was set before the sources were registered, so registering has to apply the
    // current value.
    world.wire([&] { node.add<GameAudioRegister>().sources = {kept, gone}; });
    EXPECT_EQ(kept.volume(), 0.5f);
    gone.destroy();
    step();
    GameAudio::setVolume(AudioType::Sound, 0.25f);
    // Setting the other kind must leave a Sound source at 0.25.
    GameAudio::setVolume(AudioType::Music, 0);
    EXPECT_EQ(kept.volume(), 0.25f);
    EXPECT_EQ(node.get<GameAudioRegister>(), nullptr);
}

} // namespace
} // namespace spellbough
