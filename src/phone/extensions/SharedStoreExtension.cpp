#include "phone/extensions/SharedStoreExtension.h"

#include "base/Url.h"
#include "platform/DebugOutput.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Secrets.h"

namespace ombrix {

namespace store = extension::sharedStore;

SharedStoreExtension::SharedStoreExtension(const std::string& group)
    : _file(Device::instance().profileDirectory() / "keychain" / (encodeUrlComponent(group) + ".sealed"))
{
    define(this, store::SET_VALUE,
        [this](const Json& arguments) { write(textArgument(arguments, 0), element(arguments, 1)); });
    define(this, store::REMOVE_VALUE, [this](const Json& arguments) { write(textArgument(arguments, 0), nullptr); });
    defineQuery(this, store::GET_VALUE,
        [this](const Json& arguments) -> Json { return member(read(), textArgument(arguments, 0)); });
}

Json SharedStoreExtension::read() const
{
    const auto text = Secrets::instance().unseal(files::read(_file).value_or(""));
    const Json values = parseJson(text.value_or("")).value_or(Json());
    return values.is_object() ? values : Json::object();
}

void SharedStoreExtension::write(const std::string& key, const Json& value) const
{
    Json values = read();
    if (value.is_null())
        values.erase(key);
    else
        values[key] = value;

    const bool isDone
        = values.empty() ? files::remove(_file) : files::write(_file, Secrets::instance().seal(toJsonText(values)));
    if (!isDone)
        DebugOutput::write("Cannot save " + _file.string());
}

}
