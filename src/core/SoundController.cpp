/*
 * Static calls are forwarded to the registered instance, which sends effects to an idle source of
 * its pool and music to a single looping source. The saved switches gate both paths. The music's
 * intended volume is kept in volue, apart from the source's momentary volume, so that a dip knows
 * what level to return to even if the track changes during it.
 */
#include "core/SoundController.h"

#include "core/LongLived.h"
#include "core/ObjectTag.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"

namespace spellbough {
namespace {

constexpr const char* soundSwitch = "isSound6";
constexpr const char* musicSwitch = "isMusic6";
constexpr float dipRecoverySeconds = 0.25f;

AudioClip anyOf(std::span<const AudioClip> clips) {
    return clips.empty() ? AudioClip{} : engine().cosmeticRandom().pick(clips);
}

} // namespace

void SoundController::onCreate() {
    if (!becomeLongLived(*this, instance)) return;
    _isMusic = StStorageLocal::getSwitch(musicSwitch);
    _isSound = StStorageLocal::getSwitch(soundSwitch);
    // The device repeats the music by itself: restarting it from the frame loop would leave a seam.
    bgSoundSource = node().add<AudioSource>();
    bgSoundSource->loop = true;
}

void SoundController::play(AudioClip SoundClips::*clip) {
    if (instance) instance->PlayRandomSfx(*instance.*clip);
}

void SoundController::play(AudioClip SoundClips::*clip, float volume) {
    if (instance) instance->PlayRandomSfx(*instance.*clip, volume);
}

void SoundController::play(List SoundClips::*clips) {
    if (instance) instance->PlayRandomSfx(*instance.*clips);
}

void SoundController::playOnce(AudioClip SoundClips::*clip) {
    if (instance) instance->PlaySfxIsExist(*instance.*clip);
}

void SoundController::_TurnSound(bool on) {
    _isSound = on;
    StStorageLocal::setSwitch(soundSwitch, on);
}

void SoundController::_TurnMusicBackGround(bool on) {
    _isMusic = on;
    StStorageLocal::setSwitch(musicSwitch, on);
    if (!on) return bgSoundSource->stopPlaying();
    if (bgSoundSource->isSounding()) return;
    // While music is off, PlayMusicBg does not keep the clip it was asked for, so the track is
    // chosen afresh from the current scene.
    const bool inWordGame = engine().scenes.current() == ObjectTag::SceneGamePlay;
    PlayMusicBg(inWordGame ? anyOf(ListbgIngameLooop) : ListbgMAinMenuLoop.front(), 1);
}

void SoundController::PlayMusicBg(const AudioClip& clip, float volume) {
    // Recorded even when music is off or the clip is already playing, since a running dip reads it
    // at each step.
    volue = volume;
    if (!_isMusic) return;
    bgSoundSource->setVolume(volume);
    if (bgSoundSource->isSounding() && bgSoundSource->clip == clip) return;
    bgSoundSource->clip = clip;
    bgSoundSource->play();
}

void SoundController::PlayMusicBg(std::span<const AudioClip> clips) {
    // The new track starts at the source's present volume, which may be partway through a dip. The
    // call below stores that volume in volue, so the real target is put back afterwards: with a
    // target of 1 and a dip at 0.3, the track starts at 0.3 and still recovers to 1.
    const float target = volue;
    PlayMusicBg(anyOf(clips), bgSoundSource->volume());
    volue = target;
}

void SoundController::FadeMusic(float time) {
    // Two dips running together would both set the volume, so the earlier one is cancelled and the
    // new one starts from the level it had reached.
    if (dip) dip->cancel();
    const auto step = [this, time, from = bgSoundSource->volume()](float elapsed) {
        // With a time of 0.5 and a start of 0.8, the volume is 0.4 at 0.25 s, 0 at 0.5 s and half
        // of volue at 0.625 s. A time of 0 goes straight to the recovery and never divides by it.
        bgSoundSource->setVolume(elapsed < time ? from * (1 - elapsed / time)
                                                : volue * (elapsed - time) / dipRecoverySeconds);
    };
    const float whole = time + dipRecoverySeconds;
    dip = tween::value(*this, 0, whole, whole, step).realTime().then([this] { bgSoundSource->setVolume(volue); });
}

void SoundController::PlaySfxIsExist(const AudioClip& clip) {
    if (!_isSound) return;
    const auto holder = std::ranges::find_if(audioSources, [&](const auto& source) { return source->clip == clip; });
    if (holder == audioSources.end())
        PlayRandomSfx(clip);
    else if (!(*holder)->isSounding())
        (*holder)->play();
}

void SoundController::PlaySfxIsExist(std::span<const AudioClip> clips) {
    PlaySfxIsExist(anyOf(clips));
}

void SoundController::PlayRandomSfx(const AudioClip& clip) {
    // The idle source's own volume is passed back to it, as the overload finds the same source
    // again. Checking the switch first keeps a muted call from growing the pool.
    if (_isSound) PlayRandomSfx(clip, freeSource().volume());
}

void SoundController::PlayRandomSfx(std::span<const AudioClip> clips) {
    PlayRandomSfx(anyOf(clips));
}

void SoundController::PlayRandomSfx(const AudioClip& clip, float volume) {
    if (!_isSound) return;
    AudioSource& source = freeSource();
    source.clip = clip;
    source.setVolume(volume);
    source.play();
}

void SoundController::StopSF(const AudioClip& clip) {
    if (!_isSound) return;
    for (const auto& source : audioSources)
        if (source->clip == clip) source->stopPlaying();
}

AudioSource& SoundController::freeSource() {
    for (const auto& source : audioSources)
        if (!source->isSounding()) return *source;
    // Growing the vector moves handles, not the sources themselves, so a returned reference is not
    // tied to the vector's storage.
    return *audioSources.emplace_back(node().add<AudioSource>());
}

} // namespace spellbough
