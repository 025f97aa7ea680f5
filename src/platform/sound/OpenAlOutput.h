#pragma once

#include "platform/sound/SoundOutput.h"

namespace ombrix {

/// The desktop's default sound device. Without one it stays silent.
class OpenAlOutput final : public SoundOutput {
public:
    OpenAlOutput();

    std::unique_ptr<Voice> start(const Sound& sound, double from, bool loops, double gain) override;

private:
    class Connection;
    class Source;

    /// Shared with the voices, which may outlive this object.
    Ref<Connection> _connection;
};

}
