/*
 * Measures the game's sound files themselves: length, loudness, pitch, and whether they start, end
 * and loop without a jump. leftSideOf() turns a file into numbers between -1 and 1, and the other
 * helpers reduce such a wave to a level or a note. Each test reads its files anew and shares
 * nothing with the others.
 */
#include "base/Installation.h"
#include "platform/sound/Sound.h"

#include <gtest/gtest.h>

#include <numbers>
#include <numeric>

namespace ombrix {

namespace {

using Wave = std::vector<double>;

constexpr double SAMPLE_RATE = 44100;
constexpr std::size_t TENTH_OF_A_SECOND = 4410;

Wave leftSideOf(const std::string& name)
{
    const Sound sound(assetsDirectory() / "sounds" / (name + ".wav"));
    const auto samples = sound.samples();
    Wave wave(samples.size() / Sound::CHANNELS);
    // Channels are interleaved, so every CHANNELS-th sample from index 0 belongs to the left side.
    // Dividing by 32768 maps the 16-bit range to -1 up to just below 1.
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = samples[i * Sound::CHANNELS] / 32768.0;
    return wave;
}

/// In decibels below full scale.
double levelOf(std::span<const double> wave)
{
    // Ten times the logarithm of the mean square. A constant 0.1 has a mean square of 0.01 and so
    // gives -20; pure silence gives minus infinity.
    return 10
        * std::log10(
            std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / static_cast<double>(wave.size()));
}

// Windows overlap by half, so a short peak is not split between two of them. A wave no longer than
// one window is never measured and yields the floor of -100.
double loudestLevelOf(std::span<const double> wave)
{
    double loudest = -100;
    for (std::size_t start = 0; start + TENTH_OF_A_SECOND < wave.size(); start += TENTH_OF_A_SECOND / 2)
        loudest = std::max(loudest, levelOf(wave.subspan(start, TENTH_OF_A_SECOND)));
    return loudest;
}

/// The strongest semitone from C4 to C7, in the equal temperament, as a MIDI note number.
int strongestNoteOf(const Wave& wave)
{
    // Runs the Goertzel algorithm once per note and picks the note with the greatest power. The
    // upper bound of iota is exclusive, so 96 is the last one tried.
    return std::ranges::max(std::views::iota(60, 97), {}, [&](int note) {
        // Note 69 is 440 Hz and twelve notes double it, so note 72 is about 523 Hz.
        const double twiceCosine
            = 2 * std::cos(2 * std::numbers::pi * 440 * std::exp2((note - 69) / 12.0) / SAMPLE_RATE);
        double last = 0;
        double beforeLast = 0;
        for (const double sample : wave)
            beforeLast = std::exchange(last, sample + twiceCosine * last - beforeLast);
        // The power is not divided by the length, so it compares notes within one wave but not
        // across waves.
        return last * last + beforeLast * beforeLast - twiceCosine * last * beforeLast;
    });
}

}

TEST(Scores, EffectsAreShortLevelMatchedAndFreeOfClicks)
{
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(assetsDirectory() / "sounds")) {
        const std::string name = file.path().stem();
        // Background music is long and has to loop, so other rules apply to it, in the last test.
        if (name.ends_with("Background"))
            continue;
        SCOPED_TRACE(name);
        const auto wave = leftSideOf(name);
        EXPECT_LT(wave.size(), 2.5 * SAMPLE_RATE);
        EXPECT_NEAR(loudestLevelOf(wave), -20, 5);
        EXPECT_NEAR(wave.front(), 0, 0.001);
        EXPECT_NEAR(wave.back(), 0, 0.001);
        ++count;
    }
    // A new effect has to raise this number; it also catches a folder that is empty or incomplete.
    EXPECT_EQ(count, 25);
}

TEST(Scores, CombosClimbThePentatonicScale)
{
    std::vector<int> notes;
    for (const auto* name :
        { "SoundGood", "SoundCombo2", "SoundCombo3", "SoundCombo4", "SoundCombo5", "SoundComboMax" })
        notes.push_back(strongestNoteOf(leftSideOf(name)));
    EXPECT_EQ(notes, std::vector({ 72, 74, 76, 79, 81, 84 }));
}

TEST(Scores, MusicsLoopWithoutAClickOrAGap)
{
    for (const auto* name : { "SoundBackground", "SoundQuizBackground" }) {
        SCOPED_TRACE(name);
        const auto wave = leftSideOf(name);
        // Continues the line through the last two samples: after 0.10 and 0.12 the loop should
        // start near 0.14.
        const double continuation = 2 * wave.back() - wave[wave.size() - 2];
        EXPECT_NEAR(wave.front(), continuation, 0.001);
        // Compares the first second with the last. A fade at either end would be heard as a gap in
        // the loop.
        EXPECT_NEAR(levelOf(std::span(wave).last(10 * TENTH_OF_A_SECOND)),
            levelOf(std::span(wave).first(10 * TENTH_OF_A_SECOND)), 4);
    }
}

}
