#pragma once

#include "Score.h"

#include <array>
#include <filesystem>

namespace ombrix::synth {

inline constexpr int SAMPLE_RATE = 44100;

/// The left and the right channel, with samples from -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays a score at the loudness common to all sounds. What rings past the end of a music is laid
/// over its beginning, so that it loops without a seam. Throws if the result is silent or would clip.
Stereo synthesise(const Score& score);

/// Writes 16-bit PCM. Throws if the file cannot be written.
void writeWave(const Stereo& audio, const std::filesystem::path& file);

}
