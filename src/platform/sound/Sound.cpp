/*
 * Maps a WAVE file and reads a fixed 44-byte header from its start; the samples are a view of the
 * map, not a copy. The view is good only while _file exists, since destroying a QFile ends its
 * maps.
 */
#include "platform/sound/Sound.h"

#include <QFile>

#include <bit>
#include <cstring>

namespace ombrix {

namespace {

using Tag = std::array<char, 4>;

struct WaveHeader {
    Tag riff;
    std::uint32_t riffSize;
    Tag wave;
    Tag format;
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    Tag data;
    std::uint32_t dataSize;

    bool isPlayable() const
    {
        return wave == Tag { 'W', 'A', 'V', 'E' } && data == Tag { 'd', 'a', 't', 'a' } && channels == Sound::CHANNELS
            && bitsPerSample == 16 && sampleRate > 0 && dataSize > 0
            && dataSize % (Sound::CHANNELS * sizeof(std::int16_t)) == 0;
    }
};

// The header is copied byte for byte, so it may have no padding, and the machine must store the
// low byte first, as WAVE does.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

}

Sound::Sound(const std::filesystem::path& file)
    : _name(file.stem())
    , _file(std::make_unique<QFile>(QString::fromStdString(file.string())))
{
    WaveHeader header {};
    const auto* bytes = _file->open(QIODevice::ReadOnly) ? _file->map(0, _file->size()) : nullptr;
    // A file shorter than the header leaves it zeroed, which isPlayable() refuses.
    if (bytes && static_cast<std::size_t>(_file->size()) >= sizeof header)
        std::memcpy(&header, bytes, sizeof header);
    if (!bytes || !header.isPlayable() || static_cast<std::size_t>(_file->size()) < sizeof header + header.dataSize)
        throw std::runtime_error(file.string() + " is missing or not a playable sound");

    _sampleRate = header.sampleRate;
    _samples = { reinterpret_cast<const std::int16_t*>(bytes + sizeof header), header.dataSize / sizeof(std::int16_t) };
}

Sound::~Sound() = default;

double Sound::length() const
{
    // 88200 samples are 44100 frames, which last 2000 milliseconds at a rate of 22050.
    return 1000.0 * static_cast<double>(_samples.size() / CHANNELS) / _sampleRate;
}

}
