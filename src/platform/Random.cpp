#include "platform/Random.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

std::uint64_t systemSeed()
{
    std::random_device device;
    return std::uint64_t { device() } << 32 | device();
}

}

Random::Random()
    : Random(systemSeed())
{
}

Random::Random(std::uint64_t seed)
    : _engine(seed)
{
}

double Random::next()
{
    // By hand, since the standard distributions differ between libraries and a seed must replay anywhere.
    return static_cast<double>(_engine() >> 11) * 0x1p-53;
}

std::string Random::guid()
{
    const auto high = _engine();
    const auto low = _engine();
    return fmt::format("{:08X}-{:04X}-4{:03X}-{:04X}-{:012X}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
        0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFF'FFFF'FFFF);
}

}
