#include "kivsdk/core/ModelKind.h"

#include <algorithm>

namespace ombrix {

const ModelField* ModelKind::findField(std::string_view fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &ModelField::name);
    return found == fields.end() ? nullptr : &*found;
}

}
