/*
 * Keeps a group of values as one sealed JSON object, which write reads whole, changes and saves
 * whole.
 */
#include "phone/Keychain.h"

#include "base/Url.h"
#include "platform/DebugOutput.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Secrets.h"

namespace ombrix {

Keychain::Keychain(const std::string& group)
    : _file(Device::instance().profileDirectory() / "keychain" / (encodeUrlComponent(group) + ".sealed"))
{
}

Json Keychain::read() const
{
    auto sealed = files::read(_file).value_or("");
    if (sealed == _sealed)
        return _values;
    const auto text = Secrets::instance().unseal(sealed);
    const Json values = parseJson(text.value_or("")).value_or(Json());
    // Text that does not parse, or is no object, reads as an empty object.
    _values = values.is_object() ? values : Json::object();
    _sealed = std::move(sealed);
    return _values;
}

void Keychain::write(const std::string& key, const Json& value) const
{
    Json values = read();
    if (value.is_null())
        values.erase(key);
    else
        values[key] = value;

    // The path is copied, as a background save may fail after this Keychain is gone. Removing the
    // last value deletes the file.
    const auto fail = [file = _file] { DebugOutput::write("Cannot save " + file.string()); };
    if (!values.empty())
        files::save(_file, Secrets::instance().seal(toJsonText(values)), fail);
    else if (!files::remove(_file))
        fail();
}

}
