#include "base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ombrix {

std::string typeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string shortTypeName(const std::type_info& type)
{
    const auto name = typeName(type);
    const auto separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}
