#pragma once

#include "core/SoundClips.h"
#include "engine/audio/AudioSource.h"

#include <span>

namespace spellbough {

class Tween;

/// Plays the music, on one looping source, and the effects, on a pool of sources that grows as needed. A screen names
/// a clip by its field:
///
///     SoundController::playOnce(&SoundClips::ButtonIn);
class SoundController final : public Component, public SoundClips {
public:
    static inline Handle<SoundController> instance;
    /// The two switches. Change them with _TurnSound and _TurnMusicBackGround.
    static inline bool _isSound = true;
    static inline bool _isMusic = true;

    /// Short for PlayRandomSfx and PlaySfxIsExist on the instance. Silent in a scene opened without one.
    static void play(AudioClip SoundClips::*clip);
    static void play(AudioClip SoundClips::*clip, float volume);
    static void play(List SoundClips::*clips);
    static void playOnce(AudioClip SoundClips::*clip);

    void _TurnSound(bool on);
    void _TurnMusicBackGround(bool on);

    /// Loops the clip until another is asked for. For the clip that already plays, only the volume changes.
    void PlayMusicBg(const AudioClip& clip, float volume);
    void PlayMusicBg(std::span<const AudioClip> clips);
    /// Dips the music to silence in `time` seconds of real time, and brings it back.
    void FadeMusic(float time);

    /// Plays a clip unless it is already playing, so that repeated presses do not pile up.
    void PlaySfxIsExist(const AudioClip& clip);
    void PlaySfxIsExist(std::span<const AudioClip> clips);
    /// Plays a clip, or one of several at random, over whatever else is playing.
    void PlayRandomSfx(const AudioClip& clip);
    void PlayRandomSfx(std::span<const AudioClip> clips);
    /// The volume stays on the source for whatever it plays later.
    void PlayRandomSfx(const AudioClip& clip, float volume);
    void StopSF(const AudioClip& clip);

    Handle<AudioSource> bgSoundSource;
    std::vector<Handle<AudioSource>> audioSources;

private:
    void onCreate() override;
    AudioSource& freeSource();

    float volue = 1; ///< The music's volume outside a dip.
    Handle<Tween> dip;
};

} // namespace spellbough
