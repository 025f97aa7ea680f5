/*
 * Keeps JSON values sealed in byte storage. Loading reverses storing, and a missing, unsealable or
 * unparsable entry gives an empty Json().
 */
#include "kivsdk/natives/IStorageManager.h"

#include "platform/Secrets.h"

namespace ombrix {

void IStorageManager::storeSealed(std::string_view key, const Json& value)
{
    storeBytes(key, Secrets::instance().seal(toJsonText(value)));
}

Json IStorageManager::loadSealed(std::string_view key)
{
    const auto sealed = loadBytes(key);
    const auto text = sealed ? Secrets::instance().unseal(*sealed) : std::nullopt;
    return text ? parseJson(*text).value_or(Json()) : Json();
}

}
