#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

class QFile;

namespace ombrix {

/// A recording in 16-bit stereo, as the build synthesises it from a score.
class Sound {
public:
    static constexpr int CHANNELS = 2;

    /// Maps a WAVE file into memory, where its samples are read as they are played: a piece of music is megabytes,
    /// too much to copy in one frame. Throws when it is missing or of another format.
    explicit Sound(const std::filesystem::path& file);
    ~Sound();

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
    std::unique_ptr<QFile> _file;
    std::span<const std::int16_t> _samples;
};

}
