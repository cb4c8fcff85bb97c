/*
 * Composes the sound effects as short chains of Track calls and returns them in one map keyed by
 * file name. Each group function receives that shared map and adds its own clips. A clip starts
 * from a fresh Track, has its sounds mixed in at given start times, and is finished by dry or
 * ringing, which settle its length and loudness. Notes are scale steps, so 5 lies an octave above
 * 0. No group reads another's clips, so their order is free.
 */
#include "Clips.h"

#include <fmt/core.h>

namespace soundgen {
namespace {

// Peaks in dBFS. What is heard all the time, or many at once, stays well under what celebrates.
constexpr double faint = -18, quiet = -13, clear = -9, loud = -6;

// Touch and back clips are numbered 0 to 9 and use steps 3 to 12; a higher count adds files and
// reaches higher notes.
constexpr int swipeNotes = 10;

// The trim comes first because its fade can lower the peak that normalise then sets. The track
// passed in is itself changed and the result is a copy, so a chain begun on a temporary Track can
// be passed straight in: the copy is made before the temporary dies.
Track dry(Track& track, double peak) {
    return track.trim().normalise(peak);
}

// The reverb has to run before the trim, since it lengthens the track by 1.1 seconds and the trim
// then cuts the part of that tail too weak to hear.
Track ringing(Track& track, double peak) {
    return dry(track.reverb(1.1, 0.35), peak);
}

// Levels inside a chain only balance its sounds against each other, because the closing normalise
// rescales the whole clip to the named peak.
void addInterface(Clips& clips) {
    clips["ButtonIn"] = dry(Track().note(woodBlock, 0, 8).drop(0, 0.1, 5, 8, 0.7), quiet);
    clips["ButtonBack"] = dry(Track().note(woodBlock, 0, 3).drop(0, 0.11, 6, 3, 0.7), quiet);
    clips["UIPopup"] = dry(Track().drop(0, 0.08, 4, 9), faint);
    clips["ListPopupPackSale-0"] = dry(Track().drop(0, 0.12, 0, 5).run(marimba, 0.05, 0.07, {7, 10}, 0.7), quiet);
    // The first variant moved up by one scale step throughout: 0, 5, 7, 10 become 1, 6, 8, 11.
    clips["ListPopupPackSale-1"] = dry(Track().drop(0, 0.12, 1, 6).run(marimba, 0.05, 0.07, {8, 11}, 0.7), quiet);
    clips["MenutoIngame"] = ringing(Track().breath(0, 0.45, 400, 2200).run(marimba, 0.15, 0.1, {3, 8}, 0.4), quiet);
    clips["IngameTomenu"] = ringing(Track().breath(0, 0.45, 2200, 400).run(marimba, 0.15, 0.1, {8, 3}, 0.4), quiet);
    clips["StartGame"] = ringing(Track().run(kalimba, 0, 0.1, {0, 3, 6, 7}).pad(0, 1, 0, 0.3), quiet);
    clips["unlockChapter"] = ringing(
        Track().run(woodBlock, 0, 0.07, {2, 6}).run(bell, 0.22, 0.08, {5, 8, 11, 12}, 0.6).pad(0.1, 1.3, 0, 0.3), loud);
}

void addWheel(Clips& clips) {
    for (int letter = 0; letter < swipeNotes; ++letter) {
        // ListPointBack-3 glides from step 6 to 5, the note of ListPointTouch-2. ListPointBack-0
        // ends on step 2, one below the lowest touch.
        const int step = 3 + letter;
        clips[fmt::format("ListPointTouch-{}", letter)] =
            dry(Track().note(marimba, 0, step).note(kalimba, 0, step, 0.35), clear);
        // Going back to this many letters sinks to the note of the last letter that stays.
        clips[fmt::format("ListPointBack-{}", letter)] = dry(Track().drop(0, 0.16, step, step - 1), clear);
    }
    clips["Shuffle"] =
        dry(Track().breath(0, 0.36, 600, 2400, 1.6).run(woodBlock, 0.03, 0.055, {7, 4, 8, 5, 9, 6}, 0.6), quiet);
    clips["CorrectMatch"] = ringing(Track().run(bell, 0, 0.06, {5, 7, 8, 10}).note(marimba, 0, 0), loud);
    clips["RepeatCorrect"] = dry(Track().run(marimba, 0, 0.12, {6, 6}), quiet);
    clips["WordBonus"] = ringing(Track().drop(0, 0.12, 4, 9).run(kalimba, 0.06, 0.07, {9, 12, 11, 14}, 0.7), clear);
    // Both instruments strike the same two steps together; -1 and -3 are the A and the E below
    // middle C.
    clips["WrongMatch"] = dry(Track().run(marimba, 0, 0.12, {-1, -3}).run(woodBlock, 0, 0.12, {-1, -3}, 0.6), quiet);
    clips["CancelMatch"] = dry(Track().drop(0, 0.14, 2, -1), faint);
}

void addBoard(Clips& clips) {
    clips["WordExplo"] = dry(Track().drop(0, 0.07, 7, 10).note(woodBlock, 0, 5, 0.4), faint);
    clips["HintRandom"] = ringing(Track().run(bell, 0, 0.09, {8, 12}).breath(0, 0.25, 2000, 4500, 0.3), clear);
    clips["HintChoose"] = ringing(Track().run(woodBlock, 0, 0.07, {9, 9}, 0.7).note(bell, 0.14, 11), clear);
    clips["HintGreat"] =
        ringing(Track().breath(0, 0.5, 700, 4500, 1.4).run(bell, 0.05, 0.05, {5, 7, 9, 10, 12, 14, 15}, 0.6), loud);
    clips["itemSuggestHint"] = ringing(Track().run(kalimba, 0, 0.16, {9, 11}), faint);
    // The kalimba notes start at 0, 0.08, 0.16 and 0.24 s, so the bell at 0.32 lands as the fifth
    // in time; a new gap means moving the bell too.
    clips["Combo-0"] = ringing(Track().run(kalimba, 0, 0.08, {8, 10, 12, 13}).note(bell, 0.32, 15, 0.6), loud);
    clips["Combo-1"] = ringing(Track().run(kalimba, 0, 0.08, {10, 9, 10, 12}).note(bell, 0.32, 14, 0.6), loud);
    clips["Combo-2"] = ringing(Track().run(kalimba, 0, 0.08, {7, 10, 8, 11}).note(bell, 0.32, 13, 0.6), loud);
}

void addLevelComplete(Clips& clips) {
    clips["NotifiCationWin"] = ringing(Track().run(bell, 0, 0.11, {8, 10, 13}), clear);

    Track fanfare;
    // The kalimba doubles the marimba an octave up: its steps are the marimba's plus 5.
    fanfare.run(marimba, 0, 0.12, {0, 2, 3, 5, 3}).run(kalimba, 0, 0.12, {5, 7, 8, 10, 8}, 0.6);
    // The tune's last note starts at 0.48 s, so the closing chord comes half a gap later than the
    // next note would. Its bells are only 0.025 s apart and roll into one chord.
    fanfare.run(bell, 0.66, 0.025, {5, 8, 10, 12}, 0.6).note(harp, 0.66, -5, 0.4).pad(0.3, 1.9, 2, 0.25);
    clips["WinGame"] = ringing(fanfare, loud);

    // Ticks for as long as the knowledge counts up.
    clips["PopupendWord"] = dry(Track().run(woodBlock, 0, 0.075, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), quiet);
    // The button to the next level pops in.
    clips["levelUpIngame"] = ringing(Track().drop(0, 0.14, 0, 5).run(marimba, 0.08, 0.09, {8, 10}), clear);

    // The tree gains a level.
    Track growth;
    growth.run(kalimba, 0, 0.06, {0, 2, 3, 5, 7, 8, 10}, 0.7).run(bell, 0.48, 0.14, {12, 13, 15}, 0.7);
    clips["LevelNhanVat"] = ringing(growth.pad(0, 1.6, 0, 0.3).pad(0, 1.6, 3, 0.25), loud);

    // The gift box bursts open.
    Track burst;
    burst.drop(0, 0.16, -3, 5, 1.5).breath(0, 0.5, 4000, 1500, 0.6);
    clips["EfWordBonus"] = ringing(burst.run(bell, 0.1, 0.055, {15, 12, 14, 10, 13, 15}, 0.4), loud);
}

void addRewards(Clips& clips) {
    clips["CoinCollect"] = dry(Track().run(coin, 0, 0.055, {13, 15}), quiet);
    clips["BuyCoin"] = ringing(Track().run(coin, 0, 0.05, {12, 14, 13, 15, 14, 16}).note(bell, 0.3, 15, 0.6), clear);
    clips["GiftClaim"] = ringing(Track().run(marimba, 0, 0.07, {3, 5, 7}).run(bell, 0.21, 0.02, {10, 13}, 0.6), clear);
    clips["addCoinPiggy"] = dry(Track().note(coin, 0, 14, 0.8).drop(0.07, 0.12, 4, 0).note(coin, 0.14, 12, 0.4), quiet);
    clips["fullcoinPiggy"] = ringing(
        Track().drop(0, 0.11, 0, 4).drop(0.13, 0.13, 1, 6).run(coin, 0.28, 0.06, {12, 13, 12, 14, 15}, 0.6), clear);
    clips["dailybonusOpen"] =
        ringing(Track().breath(0, 0.3, 900, 3000).run(kalimba, 0.1, 0.11, {4, 7, 9, 11}, 0.6), clear);
    clips["scratch"] = dry(Track().breath(0, 0.1, 1800, 3400).breath(0.07, 0.11, 3200, 2000, 0.8), faint);

    // Fireworks for the daily card's reward.
    Track fireworks;
    // Rockets start at 0, 0.27 and 0.54 s, and each breath lasts 0.3 s, so neighbours overlap
    // slightly. The sparks rise one step per rocket: the last plays 16, 14, 15, 12.
    for (int rocket = 0; rocket < 3; ++rocket) {
        const double start = 0.27 * rocket;
        fireworks.drop(start, 0.18, 0, -6).breath(start, 0.3, 3500, 1200, 0.7);
        fireworks.run(coin, start + 0.07, 0.05, {14 + rocket, 12 + rocket, 13 + rocket, 10 + rocket}, 0.45);
    }
    clips["PhaoHoa"] = ringing(fireworks, loud);
}

/// A swish, the knock of wood and a plucked note. Those of one stroke sound together, as a chord.
void addSnips(Clips& clips) {
    // The wood knocks one octave, five steps, under the plucked note: step 5 gives 0 and 5, step
    // 10 gives 5 and 10.
    for (int index = 0; const int step : {5, 7, 8, 10}) {
        Track snip;
        snip.breath(0, 0.09, 4200, 1600, 0.9).note(woodBlock, 0.02, step - 5).note(kalimba, 0.04, step, 0.55);
        clips["Snip-" + std::to_string(index++)] = ringing(snip, quiet);
    }
}

} // namespace

// Names must differ between groups, as assigning to a name already in the map replaces the earlier
// clip.
Clips composeEffects() {
    Clips clips;
    addInterface(clips);
    addWheel(clips);
    addBoard(clips);
    addLevelComplete(clips);
    addRewards(clips);
    addSnips(clips);
    return clips;
}

} // namespace soundgen
