#pragma once

#include "Score.h"

#include <istream>
#include <map>

namespace ombrix::synth {

/// Reads the score format, which `docs/phone.md` describes.
/// Instruments and chords stay known from one file to the next.
class ScoreReader {
public:
    /// Throws `std::runtime_error` with the file and line of the first mistake.
    std::vector<Score> read(std::istream& input, const std::string& fileName);

private:
    using Words = std::vector<std::string>;

    /// How the steps of the current score lie in time.
    struct Metre {
        double step = 100;
        double swing = 0;
        int bar = 0;

        double timeOf(int stepIndex) const;
    };

    /// The voice being written down.
    struct Line {
        double gain = 1;
        double strum = 0;
        int steps = 0;
        size_t heldFrom = 0; ///< The first of the notes that "-" prolongs.
    };

    void readLine(const Words& words);
    void defineInstrument(const Words& words);
    void beginScore(const Words& words);
    void beginVoice(const Words& words);
    void readStep(const std::string& word);
    void strike(std::string word, Voice& voice);
    void endVoice();

    std::map<std::string, Instrument> _instruments;
    std::map<std::string, std::string> _chords;
    std::vector<Score> _scores;
    Metre _metre;
    Line _line;
    int _loopSteps = 0;
};

}
