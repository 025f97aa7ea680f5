/*
 * Maps setting, removing and getting a value onto the keychain named after the group, with the
 * first argument as the key.
 */
#include "phone/extensions/SharedStoreExtension.h"

namespace ombrix {

namespace store = extension::sharedStore;

SharedStoreExtension::SharedStoreExtension(const std::string& group)
    : _keychain(group)
{
    define(this, store::SET_VALUE,
        [this](const Json& arguments) { _keychain.write(textArgument(arguments, 0), element(arguments, 1)); });
    // Removing a value means writing null under its key.
    define(this, store::REMOVE_VALUE,
        [this](const Json& arguments) { _keychain.write(textArgument(arguments, 0), nullptr); });
    defineQuery(this, store::GET_VALUE,
        [this](const Json& arguments) -> Json { return _keychain.value(textArgument(arguments, 0)); });
}

}
