/*
 * Plays sounds through OpenAL. One connection holds the device, the context and a buffer for each
 * sound name, and a started voice is a source that plays one of those buffers. start() generates
 * the source, sets it up and sets it going; destroying the voice deletes it again. Each voice
 * shares ownership of the connection, so the context outlasts the sources that need it.
 */
#include "platform/sound/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace ombrix {

/// The open device, and the sounds that have been handed to it.
class OpenAlOutput::Connection {
public:
    Connection()
        : _device(alcOpenDevice(nullptr))
        , _context(_device ? alcCreateContext(_device, nullptr) : nullptr)
    {
        alcMakeContextCurrent(_context);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection()
    {
        // OpenAL's calls act on the current context, so the buffers go first. The context is then
        // released, destroyed, and the device closed last.
        for (const auto& [name, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        if (_device)
            alcCloseDevice(_device);
    }

    bool isOpen() const { return _context != nullptr; }

    ALuint bufferOf(const Sound& sound)
    {
        ALuint& buffer = _buffers[sound.name()];
        // A new name starts at 0, which is AL_NONE, so the samples are uploaded at a name's first
        // use and later voices share the buffer.
        if (buffer == AL_NONE) {
            const auto samples = sound.samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                sound.sampleRate());
        }
        return buffer;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, ALuint> _buffers;
};

class OpenAlOutput::Source final : public Voice {
public:
    Source(Ref<Connection> connection, ALuint id)
        : _connection(std::move(connection))
        , _id(id)
    {
    }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() override { alDeleteSources(1, &_id); }

    void setGain(double gain) override { alSourcef(_id, AL_GAIN, static_cast<ALfloat>(gain)); }

private:
    Ref<Connection> _connection;
    ALuint _id;
};

OpenAlOutput::OpenAlOutput()
{
    if (auto connection = std::make_shared<Connection>(); connection->isOpen())
        _connection = std::move(connection);
}

std::unique_ptr<SoundOutput::Voice> OpenAlOutput::start(const Sound& sound, double from, bool loops, double gain)
{
    ALuint id = AL_NONE;
    if (_connection)
        alGenSources(1, &id);
    // The id is still AL_NONE without a connection, or when OpenAL has no further source to give.
    if (id == AL_NONE)
        return nullptr;

    auto source = std::make_unique<Source>(_connection, id);
    source->setGain(gain);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(_connection->bufferOf(sound)));
    alSourcei(id, AL_LOOPING, loops);
    // OpenAL counts in seconds: 1500 milliseconds become 1.5.
    alSourcef(id, AL_SEC_OFFSET, static_cast<ALfloat>(from / 1000));
    alSourcePlay(id);
    return source;
}

}
