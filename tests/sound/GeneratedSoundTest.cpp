/*
 * Measures the generated WAV files themselves, without opening an audio device. Each file is
 * decoded into samples from -1 to 1, and the tests judge length, peak level, loop seam and pitch
 * from those numbers. The folder is listed at run time: a stem that starts with "Listbg" is held
 * to the limits for music, any other to those for effects.
 */
#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

namespace {

const std::filesystem::path folder = SHARE_FOLDER "/generated/sound";

struct Clip {
    std::string name;
    int rate = 1;
    std::vector<double> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Clip load(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
    EXPECT_EQ(format.format, AUDIO_S16LSB) << file;
    EXPECT_EQ(format.channels, 1) << file;
    Clip clip{file.stem(), format.freq};
    // `size` counts bytes and a sample takes two. Dividing by 32768 maps the lowest value to
    // exactly -1.
    for (Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), size / 2))
        clip.samples.push_back(sample / 32768.0);
    SDL_FreeWAV(bytes);
    return clip;
}

enum class Kind { Effect, Music };

std::vector<Clip> loadAll(Kind kind) {
    std::vector<Clip> clips;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().stem().string().starts_with("Listbg") == (kind == Kind::Music)) clips.push_back(load(entry));
    // With an empty list the tests' loops would pass without checking anything.
    EXPECT_FALSE(clips.empty());
    return clips;
}

// Relative to full scale: a peak of 1 gives 0 and 0.1 gives -20. Pure silence gives minus
// infinity, which passes every upper limit. `samples` must not be empty.
double peakDecibels(std::span<const double> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-low, high));
}

/// How sharply the wave bends at sample `i` when it is played round and round. A click is a sharp bend.
double bend(const std::vector<double>& samples, size_t i) {
    const size_t count = samples.size();
    // Adding `count` first keeps the unsigned index from going below zero at `i` = 0, where the
    // neighbour before is the last sample.
    return std::abs(samples[(i + count - 1) % count] - 2 * samples[i] + samples[(i + 1) % count]);
}

TEST(GeneratedSound, EffectsAreShortAudibleAndStartAndEndInSilence) {
    for (const Clip& clip : loadAll(Kind::Effect)) {
        SCOPED_TRACE(clip.name);
        const std::span samples(clip.samples);
        EXPECT_LT(clip.seconds(), 3.5);
        EXPECT_LT(peakDecibels(samples), -3);
        EXPECT_GT(peakDecibels(samples), -20);
        EXPECT_LT(peakDecibels(samples.first(4)), -50);
        EXPECT_LT(peakDecibels(samples.last(16)), -60);
    }
}

TEST(GeneratedSound, MusicIsLongQuietAndLoopsWithoutASeam) {
    for (const Clip& clip : loadAll(Kind::Music)) {
        SCOPED_TRACE(clip.name);
        const std::span samples(clip.samples);
        EXPECT_GE(clip.seconds(), 45);
        EXPECT_LT(peakDecibels(samples), -15);
        EXPECT_LT(bend(clip.samples, 0), 0.0003);
        EXPECT_LT(bend(clip.samples, samples.size() - 1), 0.0003);
        // Nor may the seam hide in a gap: the last chord rings on into the first.
        EXPECT_GT(peakDecibels(samples.last(clip.rate / 20)), -45);
    }
}

TEST(GeneratedSound, TheLettersOfASwipeClimbTheScale) {
    constexpr int longestWheel = 7;
    int previous = 0;
    for (int letter = 0; letter < longestWheel; ++letter) {
        const Clip clip = load(folder / ("ListPointTouch-" + std::to_string(letter) + ".wav"));
        int cycles = 0;
        // Counts upward zero crossings from 0.1 to 0.25 seconds: a plain 440 Hz tone gives about
        // 66. The next letter must then exceed 71.28, a step wider than a semitone (about 1.06).
        for (int i = clip.rate / 10; i < clip.rate / 4; ++i)
            cycles += clip.samples.at(i - 1) < 0 && clip.samples.at(i) >= 0;
        EXPECT_GT(cycles, previous * 1.08) << clip.name;
        previous = cycles;
    }
}

} // namespace
