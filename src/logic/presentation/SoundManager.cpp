/*
 * Plays effects and one piece of music through the mixer, each behind its own switch. The music's
 * name, channel and stop position are kept so that it can be resumed.
 */
#include "logic/presentation/SoundManager.h"

#include "logic/Logger.h"
#include "platform/sound/SoundMixer.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

constexpr auto LOG_TITLE = "SoundManager.play";
constexpr double EFFECT_VOLUME = 0.7;
constexpr double MUSIC_VOLUME = 0.3;
// A finite count that stands in for endless looping.
constexpr int MUSIC_LOOPS = 10000;

}

void SoundManager::play(const std::string& sound)
{
    if (!_areEffectsOn)
        return;
    try {
        SoundMixer::instance().play(sound, { .volume = EFFECT_VOLUME });
    } catch (const std::exception& error) {
        Logger::warn(LOG_TITLE, fmt::format("Could not play {}:{}", sound, error.what()));
    }
}

void SoundManager::playBackgroundMusic(const std::string& sound)
{
    // With music off the name is not even noted, so a later resume will not play this piece.
    if (!_isMusicOn)
        return;
    _music = sound;
    startMusic(0);
}

void SoundManager::stopBackgroundMusic()
{
    // The position is read before the channel is stopped, for resumeBackgroundMusic() to use.
    _stopPosition = _musicChannel ? static_cast<int>(_musicChannel->position()) : 0;
    if (_musicChannel)
        _musicChannel->stop();
}

void SoundManager::resumeBackgroundMusic()
{
    // Without a channel no music has ever started, so there is nothing to resume.
    if (_isMusicOn && _musicChannel)
        startMusic(_stopPosition);
}

void SoundManager::setBackgroundMusic(bool isOn)
{
    _isMusicOn = isOn;
    if (!isOn)
        stopBackgroundMusic();
}

void SoundManager::startMusic(int position)
{
    if (_musicChannel)
        _musicChannel->stop();

    // A resumed piece finishes its run before it loops from the beginning.
    const bool isResumed = position > 0;
    try {
        _musicChannel = SoundMixer::instance().play(_music,
            { .from = static_cast<double>(position), .loops = isResumed ? 1 : MUSIC_LOOPS, .volume = MUSIC_VOLUME });
    } catch (const std::exception& error) {
        // Returning here keeps the handler below off the previous channel, which _musicChannel
        // still holds after a failure.
        return Logger::warn(LOG_TITLE, fmt::format("Could not play button background:{}", error.what()));
    }
    // Music stopped at position 12000 plays once from there to its end, then starts over at 0 and
    // loops.
    if (isResumed)
        _musicChannel->completed.addOnce(this, [this] { startMusic(0); });
}

}
