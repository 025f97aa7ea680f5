#pragma once

#include "base/Json.h"

#include <map>

namespace ombrix {

/// A whole number for each id: XP per category, quizzes per destination. It converts to a Json object.
using Tally = std::map<std::string, int>;

inline Tally toTally(const Json& object)
{
    Tally tally;
    for (const auto& [id, count] : entries(object))
        tally[id] = toInt32(count);
    return tally;
}

/// 0 for an id that is absent.
inline int countOf(const Tally& tally, const std::string& id)
{
    const auto entry = tally.find(id);
    return entry == tally.end() ? 0 : entry->second;
}

}
