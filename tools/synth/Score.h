#pragma once

#include <compare>
#include <string>
#include <vector>

namespace ombrix::synth {

/// One sine of an instrument's tone.
struct Partial {
    double ratio = 1; ///< Of the note's frequency.
    double gain = 1;
    double life = 1; ///< Of the instrument's decay time.
};

/// A sum of decaying sines and of noise tuned to the note. Times are in milliseconds.
struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;
    double attack = 2;
    double decay = 1e9; ///< The time in which a held note falls to about a third.
    double release = 60;
    double vibratoRate = 0; ///< In hertz.
    double vibratoDepth = 0; ///< In semitones.
};

/// Pitches are MIDI note numbers. A tone whose two pitches differ glides from one to the other.
struct Tone {
    double pitch = 0;
    double endPitch = 0;
    double length = 0;

    auto operator<=>(const Tone&) const = default;
};

struct Note {
    Tone tone;
    double start = 0;
    double gain = 1;
};

struct Voice {
    Instrument instrument;
    double pan = 0; ///< From -1, left, to 1, right.
    std::vector<Note> notes;
};

/// One sound, as written in `assets/sounds`.
struct Score {
    std::string name;
    bool loops = false;
    double length = 0; ///< In milliseconds, without the time that the last notes ring on.
    double level = 0; ///< Decibels above the common loudness.
    double room = 0; ///< The share of reverberation.
    std::vector<Voice> voices;
};

}
