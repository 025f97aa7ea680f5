#include "kivsdk/core/MergeDynamic.h"

namespace ombrix {

namespace {

bool mergeMembers(Json& held, const Json& incoming)
{
    bool changed = false;
    for (const auto& [name, value] : entries(incoming)) {
        Json* old = findMember(held, name);
        if (isTruthy(value)) {
            changed |= mergeDynamic(old ? *old : held[name], value);
        } else if (old && isTruthy(*old)) {
            held.erase(name);
            changed = true;
        }
    }
    return changed;
}

bool mergeElements(Json& held, const Json& incoming)
{
    bool changed = held.size() != incoming.size();
    held.get_ref<Json::array_t&>().resize(incoming.size());
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        if (isTruthy(incoming[i])) {
            changed |= mergeDynamic(held[i], incoming[i]);
        } else {
            // An element cannot be deleted without moving those behind it.
            changed |= isTruthy(held[i]);
            held[i] = incoming[i];
        }
    }
    return changed;
}

}

bool mergeDynamic(Json& held, const Json& incoming)
{
    if (held.is_object() && incoming.is_object())
        return mergeMembers(held, incoming);
    if (held.is_array() && incoming.is_array())
        return mergeElements(held, incoming);

    const bool saysNothing = incoming.is_structured() && incoming.empty() && isTruthy(held);
    if (saysNothing || (isTruthy(held) && looselyEqual(held, incoming)))
        return false;
    held = incoming;
    return true;
}

}
