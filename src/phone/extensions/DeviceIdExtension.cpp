/*
 * Derives its identifiers by hashing one stored serial together with a purpose text, so the same
 * purpose gives the same answer for as long as the serial is kept.
 */
#include "phone/extensions/DeviceIdExtension.h"

#include "base/Text.h"
#include "phone/Phone.h"
#include "platform/DebugOutput.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Sha256.h"

namespace ombrix {

namespace {

namespace deviceId = extension::deviceId;

constexpr auto SERIAL_FILE = "serial-number";
constexpr std::size_t GUID_DIGITS = 32;
constexpr std::array GUID_DASHES { 8, 13, 18, 23 };

/// Made on first use. The folder goes into it, so that two phones on one random seed still differ.
std::string serialNumber()
{
    const auto file = Device::instance().profileDirectory() / SERIAL_FILE;
    // An empty file counts as no serial, and a new one is made.
    if (auto stored = files::read(file); stored && !stored->empty())
        return *stored;
    const auto serial = sha256(Random::instance().guid() + file.parent_path().filename().string());
    if (!files::write(file, serial))
        DebugOutput::write("Cannot save " + file.string());
    return serial;
}

std::string guidFor(const std::string& purpose)
{
    auto guid = toUpper(sha256(serialNumber() + purpose)).substr(0, GUID_DIGITS);
    // Each position counts the dashes already put in, so the order must stay ascending: 32 digits
    // become groups of 8, 4, 4, 4 and 12, or 36 characters.
    for (const std::size_t position : GUID_DASHES)
        guid.insert(position, "-");
    return guid;
}

}

DeviceIdExtension::DeviceIdExtension()
{
    defineQuery(this, deviceId::GET_ID,
        [](const Json& arguments) { return sha256(serialNumber() + textArgument(arguments, 0)); });
    defineQuery(this, deviceId::GET_VENDOR_ID, [] { return Phone::isAndroid() ? Json() : Json(guidFor("vendor")); });
    defineQuery(this, deviceId::GET_ADVERTISING_ID, [] { return guidFor("advertising"); });
}

}
