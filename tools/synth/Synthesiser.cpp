/*
 * Renders a score into stereo samples and writes them as a wave file. Each tone becomes a mono
 * buffer that is panned and summed into both channels; room echo, folding or trimming, and a
 * common loudness follow. Order matters: echoes must exist before a loop is folded, and the limits
 * for clipping and trimming apply to the final gain. Between steps both channels have the same
 * length, and helpers index one by the size of the other.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace ombrix::synth {

namespace {

using Samples = std::vector<float>;

constexpr double TURN = 2 * std::numbers::pi;
constexpr double COMMON_LOUDNESS_DB = -17;
/// The ear judges a short sound by about this much of it.
constexpr double LOUDNESS_WINDOW_MS = 100;
constexpr double RING_OUT_MS = 2500;
constexpr double FADE_OUT_MS = 20;
constexpr float SILENCE = 0.001f;

size_t samplesIn(double milliseconds)
{
    return static_cast<size_t>(std::lround(milliseconds * SAMPLE_RATE / 1000));
}

/// White noise through a band-pass filter that follows the note.
class TunedNoise {
public:
    // Advances a state-variable filter by one sample. Its state carries over between calls, so
    // call it once for each sample, in order. The generator keeps its default seed, so a tone gets
    // the same noise whenever it is rendered.
    double next(double radiansPerSample)
    {
        static constexpr double DAMPING = 0.5;
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * std::sin(radiansPerSample / 2);
        _low += tuning * _band;
        _band += tuning * (white - _low - DAMPING * _band);
        return _band;
    }

private:
    std::minstd_rand _random;
    double _low = 0;
    double _band = 0;
};

/// How far the tone has turned at each sample, in radians.
std::vector<double> phasesOf(const Instrument& instrument, const Tone& tone, size_t count)
{
    const double held = static_cast<double>(samplesIn(tone.length));
    // Without glide or vibrato the turn per sample is constant, so the costly pitch formula runs
    // only for the first sample.
    const bool isSteady = tone.pitch == tone.endPitch && instrument.vibratoDepth == 0;
    // One entry more than there are samples, so that the last sample also has a difference to its
    // successor.
    std::vector<double> phases(count + 1);
    double turn = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == 0 || !isSteady) {
            const double at = static_cast<double>(i);
            const double pitch = std::lerp(tone.pitch, tone.endPitch, std::min(at / held, 1.0))
                + instrument.vibratoDepth * std::sin(TURN * instrument.vibratoRate * at / SAMPLE_RATE);
            // Pitch counts semitones, with 69 at 440 Hz: 81 lies 12 higher, which doubles it to
            // 880 Hz.
            turn = TURN * 440 * std::exp2((pitch - 69) / 12) / SAMPLE_RATE;
        }
        phases[i + 1] = phases[i] + turn;
    }
    return phases;
}

/// Adds `wave`, a function of the sample's index, for as long as its decay leaves it audible.
void addDecaying(Samples& samples, double gain, double decay, auto wave)
{
    // The gain falls by a factor of e in `decay` milliseconds. From 1 to the cut-off at 0.0001
    // takes about 9.2 times that, so 1.84 seconds for a decay of 200.
    const double fall = std::exp(-1000 / (decay * SAMPLE_RATE));
    for (size_t i = 0; i < samples.size() && gain > SILENCE / 10; ++i, gain *= fall)
        samples[i] += static_cast<float>(gain * wave(i));
}

/// Raises the samples from `first` on from silence, along a curve without corners.
void fadeIn(auto first, size_t count)
{
    for (size_t i = 0; i < count; ++i, ++first) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        *first *= t * t * (3 - 2 * t);
    }
}

Samples play(const Instrument& instrument, const Tone& tone)
{
    Samples samples(samplesIn(tone.length) + samplesIn(instrument.release));
    const auto phases = phasesOf(instrument, tone, samples.size());

    for (const Partial& partial : instrument.partials) {
        // Judged by the pitch at the first sample. A third of the sample rate is 14700 Hz, so at
        // 440 Hz a ratio of 33 still sounds and 34 is left out.
        const bool wouldAlias = phases[1] * partial.ratio > TURN / 3;
        if (!wouldAlias)
            addDecaying(samples, partial.gain, instrument.decay * partial.life,
                [&](size_t i) { return std::sin(phases[i] * partial.ratio); });
    }
    TunedNoise noise;
    addDecaying(
        samples, instrument.noise, instrument.decay, [&](size_t i) { return noise.next(phases[i + 1] - phases[i]); });

    // The attack can outlast the buffer and is capped; the release is part of the buffer's length
    // and fits. Reverse iterators make the second call a fade-out.
    fadeIn(samples.begin(), std::min(samplesIn(instrument.attack), samples.size()));
    fadeIn(samples.rbegin(), samplesIn(instrument.release));
    return samples;
}

void mix(const float* source, size_t count, float* target, double gain)
{
    for (size_t i = 0; i < count; ++i)
        target[i] += source[i] * static_cast<float>(gain);
}

void addVoice(Stereo& audio, const Voice& voice)
{
    // Pan -1 gives angle 0 and only the left side, 0 gives 0.707 on both, 1 only the right. The
    // squares of the two gains add up to 1, which keeps the power even.
    const double angle = (voice.pan + 1) * TURN / 8;
    const std::array balance { std::cos(angle), std::sin(angle) };
    // Equal tones of a voice are rendered once. Gain is applied while mixing, so notes that differ
    // only in gain or start share their samples.
    std::map<Tone, Samples> played;
    for (const Note& note : voice.notes) {
        Samples& samples = played[note.tone];
        if (samples.empty())
            samples = play(voice.instrument, note.tone);
        const size_t start = samplesIn(note.start);
        for (size_t side = 0; side < audio.size(); ++side) {
            audio[side].resize(std::max(audio[side].size(), start + samples.size()));
            mix(samples.data(), samples.size(), &audio[side][start], note.gain * balance[side]);
        }
    }
}

/// Damped echoes side by side, smeared by all-pass filters. `spread` makes the two sides differ.
void addRoom(Samples& samples, double share, size_t spread)
{
    static constexpr std::array<size_t, 4> ECHO_DELAYS { 1117, 1283, 1429, 1619 };
    static constexpr std::array<size_t, 2> SMEAR_DELAYS { 337, 113 };
    static constexpr float FEEDBACK = 0.74f;
    static constexpr float BRIGHTNESS = 0.55f;
    static constexpr float SMEAR = 0.5f;
    // Keeps dying echoes away from denormal numbers, which are very slow.
    static constexpr float FLOOR = 1e-12f;

    const size_t count = samples.size();
    Samples wet(count);
    Samples line(count);
    for (size_t delay : ECHO_DELAYS) {
        delay += spread;
        float damped = 0;
        for (size_t i = 0; i < count; ++i) {
            // `line` still holds values from the previous filter, but they are not read: position
            // `i - delay` was already rewritten in this pass.
            const float echo = i < delay ? 0 : line[i - delay];
            damped += BRIGHTNESS * (echo - damped);
            line[i] = samples[i] + FEEDBACK * damped + FLOOR;
            wet[i] += echo;
        }
    }
    for (const size_t delay : SMEAR_DELAYS) {
        for (size_t i = 0; i < count; ++i) {
            const float echo = i < delay ? 0 : line[i - delay];
            line[i] = wet[i] + SMEAR * echo;
            wet[i] = echo - SMEAR * line[i];
        }
    }
    mix(wet.data(), count, samples.data(), share / ECHO_DELAYS.size());
}

// Needs at least `length` samples and a length above 0. A long tail wraps more than once: with 25
// samples and a length of 10, samples 20 to 24 land on 0 to 4.
void foldIntoLoop(Samples& samples, size_t length)
{
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// The root mean square of the loudest window.
double loudnessOf(const Stereo& audio, size_t window)
{
    const auto energyAt
        = [&](size_t i) { return double(audio[0][i]) * audio[0][i] + double(audio[1][i]) * audio[1][i]; };
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < audio[0].size(); ++i) {
        // A running sum: the newest sample enters and the one leaving the window is subtracted. A
        // sound shorter than the window is still divided by the full window, so it counts as
        // quieter.
        energy += energyAt(i) - (i < window ? 0 : energyAt(i - window));
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(2 * window));
}

void setLoudness(Stereo& audio, const Score& score)
{
    const double loudness = loudnessOf(audio, score.loops ? audio[0].size() : samplesIn(LOUDNESS_WINDOW_MS));
    if (loudness < SILENCE)
        throw std::runtime_error(score.name + " is silent");
    // The level adds decibels to the common loudness: at level 0 and a measured 0.05, the gain is
    // 0.141 / 0.05, about 2.8.
    const auto gain = static_cast<float>(std::pow(10, (COMMON_LOUDNESS_DB + score.level) / 20) / loudness);
    for (Samples& side : audio) {
        for (float& sample : side) {
            sample *= gain;
            if (std::abs(sample) >= 1)
                throw std::runtime_error(score.name + " clips: lower its level");
        }
    }
}

void trimSilence(Stereo& audio)
{
    size_t length = audio[0].size();
    // Stops at 20 ms, or 882 samples, because the fade below runs over that many.
    while (length > samplesIn(FADE_OUT_MS) && std::abs(audio[0][length - 1]) + std::abs(audio[1][length - 1]) < SILENCE)
        --length;
    for (Samples& side : audio) {
        side.resize(length);
        fadeIn(side.rbegin(), samplesIn(FADE_OUT_MS));
    }
}

void appendLittleEndian(std::string& bytes, size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

}

Stereo synthesise(const Score& score)
{
    static constexpr size_t STEREO_SPREAD = 23;

    Stereo audio;
    for (const Voice& voice : score.voices)
        addVoice(audio, voice);
    for (size_t side = 0; side < audio.size(); ++side) {
        // Makes space for the echoes, since the room does not lengthen its input. It also gives
        // the fold its full loop length when the notes end early.
        audio[side].resize(std::max(audio[side].size(), samplesIn(score.length)) + samplesIn(RING_OUT_MS));
        addRoom(audio[side], score.room, side * STEREO_SPREAD);
        if (score.loops)
            foldIntoLoop(audio[side], samplesIn(score.length));
    }
    setLoudness(audio, score);
    if (!score.loops)
        trimSilence(audio);
    return audio;
}

void writeWave(const Stereo& audio, const std::filesystem::path& file)
{
    static constexpr size_t FRAME_BYTES = 4;
    // "WAVE" takes 4 bytes, the format chunk 8 + 16 and the header of the data chunk 8.
    static constexpr size_t HEADER_BYTES_AFTER_SIZE = 36;
    const size_t dataBytes = audio[0].size() * FRAME_BYTES;

    std::string bytes = "RIFF";
    appendLittleEndian(bytes, HEADER_BYTES_AFTER_SIZE + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4); // The size of the format.
    appendLittleEndian(bytes, 1, 2); // PCM.
    appendLittleEndian(bytes, audio.size(), 2);
    appendLittleEndian(bytes, SAMPLE_RATE, 4);
    appendLittleEndian(bytes, SAMPLE_RATE * FRAME_BYTES, 4);
    appendLittleEndian(bytes, FRAME_BYTES, 2);
    appendLittleEndian(bytes, 16, 2); // Bits in a sample.
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (size_t i = 0; i < audio[0].size(); ++i) {
        for (const Samples& side : audio)
            appendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(side[i] * INT16_MAX)), 2);
    }

    // The flush brings late write errors into the stream's state before it is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}
