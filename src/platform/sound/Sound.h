#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace ombrix {

/// A recording in 16-bit stereo, as the build synthesises it from a score.
class Sound {
public:
    static constexpr int CHANNELS = 2;

    /// Reads a WAVE file. Throws when it is missing or of another format.
    explicit Sound(const std::filesystem::path& file);

    /// The file's name without its extension.
    const std::string& name() const { return _name; }

    /// In milliseconds.
    double length() const;

    int sampleRate() const { return _sampleRate; }

    /// Left and right by turns.
    std::span<const std::int16_t> samples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate = 0;
    std::vector<std::int16_t> _samples;
};

}
