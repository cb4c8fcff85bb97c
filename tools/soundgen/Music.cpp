/*
 * Composes the looping background tunes from tables of bars, each a chord and eight beats of
 * melody. For each tune, perform lays the bars end to end on one Track, then adds reverb and folds
 * the tail back into the start so that the loop has no gap. Its random touch comes from a fixed
 * seed, so a rebuild gives the same performance.
 */
#include "Clips.h"

#include <array>
#include <random>

namespace soundgen {
namespace {

// One decibel under the faintest peak used for the effects.
constexpr double musicPeak = -19; // dBFS
constexpr int beatsInBar = 8;
// Marks a silent beat; it lies far outside the steps the tunes use and must not reach pitch as a
// note.
constexpr int rest = 99;

/// Scale steps from the bass up. The key has no F or B, so each chord is voiced without them.
using Chord = std::array<int, 4>;
// The first entry is the bass, which perform also gives to the harp. C major's -5, -2, 0, 2 are C,
// G, C, E.
constexpr Chord cMajor{-5, -2, 0, 2}, aMinor{-6, -3, 0, 2}, dSuspended{-4, -1, 1, 3}, gSuspended{-7, -4, -1, 1},
    eMinor{-8, -3, -2, 1};

struct Bar {
    Chord chord;
    // Write out all eight beats: a missing one becomes 0, which is middle C and not a rest.
    std::array<int, beatsInBar> melody;
};

/// A tune over held chords, with a harp that picks out the chord where the tune rests.
Track perform(const std::vector<Bar>& bars, double beat, const Instrument& lead, unsigned seed) {
    std::minstd_rand random(seed);
    // Gives a factor from 0.75 to 1, drawn afresh for each melody or filling note, so repeated
    // notes differ in strength.
    const auto touch = [&] { return 0.75 + 0.25 * random() / std::minstd_rand::max(); };
    const double barLength = beat * beatsInBar;

    Track track;
    double start = 0;
    for (const auto& [chord, melody] : bars) {
        // Each pad outlasts its bar by 35%, so it sinks while the next chord swells. The last
        // bar's excess is wrapped into the first.
        for (int step : chord) track.pad(start, barLength * 1.35, step, 0.11);
        track.note(harp, start, chord[0], 0.45);
        for (int i = 0; i < beatsInBar; ++i) {
            const double time = start + i * beat;
            if (melody[i] != rest)
                track.note(lead, time + 0.02, melody[i], 0.6 * touch());
            else if (i > 0 && i < beatsInBar - 1)
                track.note(harp, time, chord[1 + (i - 1) % 3], 0.2 * touch());
        }
        start += barLength;
    }
    // The reverb must precede the wrap, or its tail would be missing from the loop's start.
    // Normalising comes last because the folded tail adds to the peak.
    return track.reverb(3.2, 0.5).wrap(start).normalise(musicPeak);
}

} // namespace

Clips composeMusic() {
    constexpr int _ = rest;
    const std::vector<Bar> menu{{cMajor, {7, _, 8, 10, _, _, 8, _}},    {aMinor, {9, _, _, 7, 5, _, _, _}},
                                {dSuspended, {6, _, 8, 9, _, _, 8, _}}, {gSuspended, {6, _, _, _, 3, _, _, _}},
                                {cMajor, {7, _, 8, 10, _, _, 11, _}},   {aMinor, {12, _, _, 10, 9, _, _, _}},
                                {gSuspended, {8, _, 9, 8, _, _, 6, _}}, {cMajor, {5, _, _, _, _, _, _, _}}};
    // The word game's tunes say less, to leave room for thinking and for the wheel's own notes.
    const std::vector<Bar> morning{{cMajor, {_, _, 3, _, 7, _, _, _}},     {eMinor, {6, _, _, _, _, _, _, _}},
                                   {aMinor, {_, _, 4, _, 7, _, 5, _}},     {dSuspended, {4, _, _, _, _, _, _, _}},
                                   {cMajor, {_, _, 3, _, 8, _, _, _}},     {aMinor, {9, _, _, 7, _, _, _, _}},
                                   {dSuspended, {_, _, 6, _, 4, _, _, _}}, {gSuspended, {3, _, _, _, _, _, _, _}}};
    const std::vector<Bar> evening{{aMinor, {7, _, _, 4, _, _, _, _}},     {cMajor, {_, _, 5, _, 3, _, _, _}},
                                   {gSuspended, {6, _, _, 3, _, _, _, _}}, {dSuspended, {_, _, _, _, 4, _, _, _}},
                                   {aMinor, {7, _, _, 9, _, _, _, _}},     {cMajor, {_, _, 8, _, 7, _, 5, _}},
                                   {dSuspended, {6, _, _, _, _, _, _, _}}, {eMinor, {_, _, 2, _, _, _, _, _}}};
    // Eight bars of eight beats at 0.8 s make a loop of 51.2 s.
    return {{"ListbgMAinMenuLoop-0", perform(menu, 0.8, vibraphone, 1)},
            {"ListbgIngameLooop-0", perform(morning, 0.95, vibraphone, 2)},
            {"ListbgIngameLooop-1", perform(evening, 1.0, harp, 3)}};
}

} // namespace soundgen
