/*
 * Synthesises sound into a buffer of doubles and writes it out as a WAV file. The note, pad, drop
 * and breath methods each build a wave and pass it to mix, which lengthens the buffer as needed
 * and adds to what is there. The finishing methods then work on the whole buffer, so they belong
 * after the last sound: reverb first, then trim or wrap, then normalise. Samples have no upper
 * bound until normalise scales them, and save expects them within -1 to 1.
 */
#include "Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double pi = std::numbers::pi;
// The phase a 1 Hz wave gains per sample; 440 Hz gains about 0.063 radians.
constexpr double radiansPerHz = 2 * pi / Track::sampleRate;

size_t toSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Track::sampleRate));
}

// Converts to an amplitude factor, hence the 20: -20 dB gives 0.1.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Rises smoothly from 0 to 1 as `x` does, then stays there.
double ease(double x) {
    // The slope is zero at both ends, so fades begin and end without a kink. Nothing clamps below
    // 0, so callers pass no negative `x`.
    return x >= 1 ? 1 : x * x * (3 - 2 * x);
}

/// Up from 0 to 1 and down again as `x` goes from 0 to 1.
double swell(double x) {
    return ease(2 * std::min(x, 1 - x));
}

/// A sine wave that may die away, at one multiplication a sample.
class Oscillator {
public:
    // Each sample multiplies the phase by `turn`, whose angle sets the pitch and whose length sets
    // the decay; a length of 1 holds the tone steady.
    explicit Oscillator(double hz, double keptPerSample = 1) : turn(std::polar(keptPerSample, hz * radiansPerHz)) {}
    double next() { return (phase *= turn).imag(); }

private:
    std::complex<double> turn;
    std::complex<double> phase = 1;
};

/// Adds to `wet` the repeating, ever duller echo of `dry` between two walls.
void addEcho(const std::vector<double>& dry, std::vector<double>& wet, size_t delay, double secondsToSilence) {
    // Each trip loses its share of 60 dB, so long and short delays fade out together. A delay of
    // 1117 samples over 1.1 s loses about 1.38 dB a trip, a factor of 0.853.
    const double feedback = fromDecibels(-60.0 * delay / Track::sampleRate / secondsToSilence);
    std::vector<double> line(delay);
    double dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was stored `delay` samples ago, so it must be read before it
        // is overwritten below.
        double& slot = line[i % delay];
        wet[i] += slot;
        // A one-pole low-pass: each pass round the line loses more treble.
        dulled += 0.55 * (slot - dulled);
        slot = dry[i] + feedback * dulled;
    }
}

/// An all-pass filter, which smears separate echoes into a wash.
void diffuse(std::vector<double>& signal, size_t delay) {
    constexpr double gain = 0.6;
    std::vector<double> line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        double& slot = line[i % delay];
        // A single 1 comes out as -0.6 at once, 0.64 after one delay and 0.384 after two.
        const double fed = signal[i] + gain * slot;
        signal[i] = slot - gain * fed;
        slot = fed;
    }
}

} // namespace

double pitch(int step) {
    constexpr double middleC = 261.626;
    constexpr std::array semitones{0, 2, 4, 7, 9};
    // Rounding down keeps the index within 0 to 4 for negative steps: -1 gives octave -1 and index
    // 4, the A at 220 Hz. Integer division would give octave 0 and index -1.
    const int octave = static_cast<int>(std::floor(step / 5.0));
    return middleC * std::exp2(octave + semitones[step - 5 * octave] / 12.0);
}

template <class Wave>
void Track::mix(double start, double length, Wave wave) {
    const size_t first = toSamples(start), count = toSamples(length);
    // Only ever grows the buffer, filling any gap with silence, so sounds may be added in any
    // order of start time.
    samples.resize(std::max(samples.size(), first + count));
    for (size_t i = 0; i < count; ++i) samples[first + i] += wave(static_cast<double>(i) / sampleRate);
}

Track& Track::note(const Instrument& instrument, double start, int step, double level) {
    constexpr double highestHz = 12000, decaysToSilence = 8;
    for (const auto& partial : instrument.partials) {
        const double hz = pitch(step) * partial.ratio;
        // Leaves out partials too high to matter, well under half the sample rate, where they
        // would fold back as false tones. Step 16 on the coin loses its 5.4 partial, at about
        // 12,690 Hz.
        if (hz > highestHz) continue;
        Oscillator tone(hz, std::exp(-1 / (partial.decay * sampleRate)));
        // After eight decay times a partial is down to e^-8, about -70 dB, so stopping there makes
        // no click.
        mix(start, partial.decay * decaysToSilence,
            [&](double t) { return level * partial.level * ease(t / instrument.attack) * tone.next(); });
    }
    return *this;
}

Track& Track::run(const Instrument& instrument, double start, double gap, std::initializer_list<int> steps,
                  double level) {
    for (int step : steps) {
        note(instrument, start, step, level);
        start += gap;
    }
    return *this;
}

Track& Track::pad(double start, double length, int step, double level) {
    // The two detuned tones beat at 0.3% of the pitch, about 0.8 times a second at middle C.
    Oscillator flat(pitch(step) * 0.9985), sharp(pitch(step) * 1.0015), octave(pitch(step) * 2);
    mix(start, length, [&](double t) {
        return level * swell(t / length) * (0.65 * flat.next() + 0.35 * sharp.next() + 0.15 * octave.next());
    });
    return *this;
}

Track& Track::drop(double start, double length, int fromStep, int toStep, double level) {
    const double from = pitch(fromStep), to = pitch(toStep);
    double phase = 0;
    mix(start, length, [&](double t) {
        const double left = 1 - t / length;
        // The phase is summed sample by sample because the frequency changes; the glide is over at
        // half the length.
        phase += std::lerp(from, to, ease(2 * t / length)) * radiansPerHz;
        return level * ease(t / 0.005) * left * left * std::sin(phase);
    });
    return *this;
}

Track& Track::breath(double start, double length, double fromHz, double toHz, double level) {
    // Seeding from the start time makes each run repeat exactly, while breaths at different times
    // get different noise.
    std::minstd_rand noise(static_cast<unsigned>(toSamples(start) + 1));
    double low = 0, band = 0, soft = 0;
    mix(start, length, [&](double t) {
        // Slides by equal ratios, so halfway from 400 to 2200 Hz is 938 Hz. Both frequencies must
        // be above 0.
        const double tuning = fromHz * std::pow(toHz / fromHz, t / length) * radiansPerHz;
        const double white = 2.0 * noise() / std::minstd_rand::max() - 1;
        // These two lines form a resonant band-pass filter that carries its state between samples;
        // the third softens its upper side.
        low += tuning * band;
        band += tuning * (white - low - 0.6 * band);
        soft += tuning * (band - soft);
        return level * swell(t / length) * soft;
    });
    return *this;
}

Track& Track::reverb(double seconds, double level) {
    // Prime lengths, so that the echoes never line up into a pitch of their own.
    constexpr std::array<size_t, 6> walls{1117, 1277, 1423, 1559, 1747, 1951};
    // The added silence gives the echoes room to ring out after the last sound.
    samples.resize(samples.size() + toSamples(seconds));
    std::vector<double> wet(samples.size());
    // The walls run side by side, each fed by the untouched samples, and the two diffusers then
    // run in turn on their sum.
    for (size_t delay : walls) addEcho(samples, wet, delay, seconds);
    for (size_t delay : {557, 223}) diffuse(wet, delay);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += level * wet[i] / walls.size();
    return *this;
}

Track& Track::trim() {
    // The threshold is relative to the track's own peak, about 1.6% of it, so trimming works
    // before normalising.
    const double audible = peak() * fromDecibels(-36);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    const size_t fade = samples.size() / 4;
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= ease(static_cast<double>(i) / fade);
    return *this;
}

Track& Track::wrap(double seconds) {
    const size_t length = toSamples(seconds);
    // The remainder folds tails longer than the loop too: with a length of 10, sample 23 is added
    // to sample 3. The length must not be 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Track& Track::normalise(double peakDecibels) {
    // The track must hold some sound, as its peak is the divisor.
    const double gain = fromDecibels(peakDecibels) / peak();
    for (double& sample : samples) sample *= gain;
    return *this;
}

double Track::peak() const {
    double highest = 0;
    for (double sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Track::save(const std::filesystem::path& file) const {
    std::string bytes;
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
    const auto put = [&](uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    constexpr int formatSize = 16, pcm = 1, channels = 1, sampleSize = 2, restOfHeader = 36;
    bytes += "RIFF";
    put(restOfHeader + samples.size() * sampleSize, 4);
    bytes += "WAVEfmt ";
    put(formatSize, 4);
    put(pcm, 2);
    put(channels, 2);
    put(sampleRate, 4);
    put(sampleRate * sampleSize, 4);
    put(sampleSize, 2);
    put(8 * sampleSize, 2);
    bytes += "data";
    put(samples.size() * sampleSize, 4);
    // A sample of -0.5 becomes -16384, stored as the bytes 00 C0.
    for (double sample : samples) put(static_cast<uint16_t>(std::lround(sample * INT16_MAX)), sampleSize);

    std::ofstream out(file, std::ios::binary);
    // Flushing before the test brings out write errors that would otherwise surface only in the
    // destructor, unreported.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

} // namespace soundgen
