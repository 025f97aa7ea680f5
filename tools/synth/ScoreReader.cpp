/*
 * Turns the text of a score file into Score values, line by line. readLine() takes a line as a
 * definition, a new score, a new voice or more steps of the current voice; readStep() and strike()
 * append notes to the last voice of the last score. _metre holds the timing of the current score
 * and _line the progress of the current voice, so endVoice() must settle a voice before the next
 * voice or score begins. Mistakes are thrown as runtime_error, to which read() adds the file and
 * line.
 */
#include "ScoreReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace ombrix::synth {

namespace {

constexpr double SOFT_GAIN = 0.55;

template<typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

double parseNumber(std::string_view text)
{
    double number = 0;
    // The whole text must be the number: an empty piece, "+5" and "5ms" all fail.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end())
        fail("'{}' is not a number", text);
    return number;
}

/// "C4" is 60, "F#4" is 66.
double parsePitch(std::string_view name)
{
    // A letter's place in this string is its distance from C in semitones, with the spaces
    // standing for the sharps. F#4 is thus 5 + 1 + 12 * (4 + 1) = 66.
    static constexpr std::string_view SCALE = "C D EF G A B";
    const bool isSharp = name.size() == 3 && name[1] == '#';
    if (name.size() != (isSharp ? 3u : 2u) || SCALE.find(name[0]) == SCALE.npos || !std::isdigit(name.back()))
        fail("'{}' is neither a note nor a chord", name);
    return static_cast<double>(SCALE.find(name[0]) + isSharp) + 12 * (name.back() - '0' + 1);
}

/// Reads words of the form "name=number" into their places.
void readOptions(auto first, auto last, const std::map<std::string, double*>& places)
{
    for (; first != last; ++first) {
        const size_t equals = first->find('=');
        const auto place = places.find(first->substr(0, equals));
        if (equals == std::string::npos || place == places.end())
            fail("unknown option '{}'", *first);
        *place->second = parseNumber(first->substr(equals + 1));
    }
}

/// "ratio", "ratio:gain" or "ratio:gain:life".
Partial parsePartial(const std::string& word)
{
    auto numbers = split(word, ':');
    // Parts left out count as 1, so "2:0.5" has ratio 2, gain 0.5 and life 1.
    numbers.resize(3, "1");
    return { parseNumber(numbers[0]), parseNumber(numbers[1]), parseNumber(numbers[2]) };
}

bool isOption(const std::string& word)
{
    return word.find('=') != std::string::npos;
}

}

double ScoreReader::Metre::timeOf(int stepIndex) const
{
    // Every second step comes late by `swing` of a step. With step 100 and swing 0.2, steps 0 to 3
    // start at 0, 120, 200 and 320.
    return (stepIndex + (stepIndex % 2) * swing) * step;
}

std::vector<Score> ScoreReader::read(std::istream& input, const std::string& fileName)
{
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(input, line);) {
            ++lineNumber;
            std::istringstream stream(line);
            const Words words(std::istream_iterator<std::string>(stream), {});
            if (!words.empty() && !words[0].starts_with('#'))
                readLine(words);
        }
        // No further line ends the last voice. An error found here bears the number of the last
        // line read.
        endVoice();
    } catch (const std::runtime_error& mistake) {
        fail("{}:{}: {}", fileName, lineNumber, mistake.what());
    }
    return std::exchange(_scores, {});
}

void ScoreReader::readLine(const Words& words)
{
    const std::string& keyword = words[0];
    const bool isNamed = words.size() >= 2;
    // Keywords win over instrument names, and a line that starts with neither continues the
    // current voice. A chord is stored as text, and its pitches are parsed only when it is struck.
    if (keyword == "instrument" && isNamed)
        defineInstrument(words);
    else if (keyword == "chord" && words.size() == 3)
        _chords[words[1]] = words[2];
    else if ((keyword == "effect" || keyword == "music") && isNamed)
        beginScore(words);
    else if (_instruments.contains(keyword))
        beginVoice(words);
    else
        std::ranges::for_each(words, [this](const std::string& word) { readStep(word); });
}

void ScoreReader::defineInstrument(const Words& words)
{
    Instrument instrument;
    const auto options = std::find_if(words.begin() + 2, words.end(), isOption);
    std::transform(words.begin() + 2, options, std::back_inserter(instrument.partials), parsePartial);
    readOptions(options, words.end(),
        { { "noise", &instrument.noise }, { "attack", &instrument.attack }, { "decay", &instrument.decay },
            { "release", &instrument.release }, { "vibrato", &instrument.vibratoRate },
            { "depth", &instrument.vibratoDepth } });
    _instruments[words[1]] = instrument;
}

void ScoreReader::beginScore(const Words& words)
{
    // The voice before is settled first, while _scores.back(), _metre and _loopSteps are still
    // those of its own score.
    endVoice();
    Score& score = _scores.emplace_back();
    score.name = words[1];
    score.loops = words[0] == "music";

    _metre = {};
    double bar = 0;
    double bars = 0;
    readOptions(words.begin() + 2, words.end(),
        { { "step", &_metre.step }, { "swing", &_metre.swing }, { "bar", &bar }, { "bars", &bars },
            { "level", &score.level }, { "room", &score.room } });
    _metre.bar = static_cast<int>(bar);
    // A bar of 16 and 4 bars make 64 steps. An effect may leave them out; its length then starts
    // at 0 and grows with its voices.
    _loopSteps = static_cast<int>(bar * bars);
    if (score.loops && _loopSteps <= 0)
        fail("a music needs 'bar' and 'bars'");
    score.length = _metre.timeOf(_loopSteps);
}

void ScoreReader::beginVoice(const Words& words)
{
    if (_scores.empty())
        fail("a voice belongs to an effect or a music");
    // Must come before the new voice is added, as endVoice() works on the last one. It also resets
    // _line, so gain and strum do not carry over.
    endVoice();
    Voice& voice = _scores.back().voices.emplace_back();
    voice.instrument = _instruments.at(words[0]);

    const auto steps = std::find_if_not(words.begin() + 1, words.end(), isOption);
    readOptions(
        words.begin() + 1, steps, { { "gain", &_line.gain }, { "pan", &voice.pan }, { "strum", &_line.strum } });
    std::for_each(steps, words.end(), [this](const std::string& word) { readStep(word); });
}

void ScoreReader::readStep(const std::string& word)
{
    if (_scores.empty() || _scores.back().voices.empty())
        fail("'{}' is not an instrument", word);
    Voice& voice = _scores.back().voices.back();

    if (word == "|") {
        // A bar line takes no time. With a bar of 4 it may stand after step 4 or 8, but not after
        // 6.
        if (_metre.bar == 0 || _line.steps % _metre.bar != 0)
            fail("the bar line after step {} is out of place", _line.steps);
        return;
    }
    // Marks the first note that this step and any "-" after it lengthen; a "." leaves none. With
    // step 100 and no swing, "C4 - . E4" makes C4 200 long and E4 100.
    if (word != "-")
        _line.heldFrom = voice.notes.size();
    if (word != "-" && word != ".")
        strike(word, voice);

    // Taken as a difference because swing makes steps unequal: at step 100 and swing 0.2 they last
    // 120 and 80 in turn.
    const double stepLength = _metre.timeOf(_line.steps + 1) - _metre.timeOf(_line.steps);
    for (size_t held = _line.heldFrom; held < voice.notes.size(); ++held)
        voice.notes[held].tone.length += stepLength;
    ++_line.steps;
}

void ScoreReader::strike(std::string word, Voice& voice)
{
    const bool isSoft = word.starts_with('~');
    if (isSoft)
        word.erase(0, 1);
    // Looked up once the "~" is gone, so a chord can be soft too.
    if (const auto chord = _chords.find(word); chord != _chords.end())
        word = chord->second;

    // With a strum of 20, the three notes of a chord start 0, 20 and 40 after the step does. Their
    // length stays 0 until readStep() adds the step's.
    double start = _metre.timeOf(_line.steps);
    for (const std::string& name : split(word, '+')) {
        const size_t glide = name.find('>');
        const double pitch = parsePitch(name.substr(0, glide));
        const double endPitch = glide == std::string::npos ? pitch : parsePitch(name.substr(glide + 1));
        voice.notes.push_back(
            { .tone = { pitch, endPitch, 0 }, .start = start, .gain = _line.gain * (isSoft ? SOFT_GAIN : 1) });
        start += _line.strum;
    }
}

void ScoreReader::endVoice()
{
    // Resets the line as it takes the count, so a second call does nothing.
    const int steps = std::exchange(_line, {}).steps;
    if (steps == 0)
        return;
    Score& score = _scores.back();
    if (!score.loops) {
        score.length = std::max(score.length, _metre.timeOf(steps));
        return;
    }

    // A voice of 16 steps fills a music of 64 by sounding at offsets 0, 16, 32 and 48. One of 24
    // is refused, as 64 leaves 16 over.
    if (_loopSteps % steps != 0)
        fail("the voice before this line has {} steps, which do not fill the music's {}", steps, _loopSteps);
    std::vector<Note>& notes = score.voices.back().notes;
    // A copy, because the loop appends to the list that it repeats.
    const std::vector<Note> pattern = notes;
    for (int offset = steps; offset < _loopSteps; offset += steps) {
        for (Note note : pattern) {
            note.start += _metre.timeOf(offset);
            notes.push_back(note);
        }
    }
}

}
