#pragma once

#include "Instrument.h"

#include <filesystem>
#include <initializer_list>
#include <vector>

namespace soundgen {

/// The frequency of a step of the C major pentatonic scale: 0 is middle C, and five steps make an octave.
/// Every pitch in the game comes from here, so whatever sounds together is in tune.
double pitch(int step);

/// A mono recording that grows as sounds are mixed into it. Times are in seconds and notes are scale steps.
class Track {
public:
    static constexpr int sampleRate = 44100;

    Track& note(const Instrument& instrument, double start, int step, double level = 1);
    /// Notes one after another, `gap` apart.
    Track& run(const Instrument& instrument, double start, double gap, std::initializer_list<int> steps,
               double level = 1);
    /// A tone that swells from silence and sinks back into it.
    Track& pad(double start, double length, int step, double level);
    /// A water drop that glides between two notes.
    Track& drop(double start, double length, int fromStep, int toStep, double level = 1);
    /// A breath of noise whose band slides between two frequencies.
    Track& breath(double start, double length, double fromHz, double toHz, double level = 1);

    /// Adds a room's echo, which dies away over `seconds`.
    Track& reverb(double seconds, double level);
    /// Ends a one-shot: cuts the inaudible tail and fades out what is left.
    Track& trim();
    /// Makes a loop of `seconds` by mixing whatever rings on past its end into its beginning.
    Track& wrap(double seconds);
    Track& normalise(double peakDecibels);

    /// Writes a 16-bit WAV file, or throws.
    void save(const std::filesystem::path& file) const;

private:
    /// Mixes in `wave(t)` for each sample time t from 0 to `length`, in order.
    template <class Wave>
    void mix(double start, double length, Wave wave);
    double peak() const;

    std::vector<double> samples;
};

} // namespace soundgen
