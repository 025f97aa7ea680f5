#pragma once

#include <string>
#include <typeinfo>

namespace ombrix {

/// The name of a class as the source spells it: "ombrix::KivUser".
std::string typeName(const std::type_info& type);

/// The same without its namespaces: "KivUser".
std::string shortTypeName(const std::type_info& type);

}
