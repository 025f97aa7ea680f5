#pragma once

#include "base/Json.h"

#include <string>
#include <utility>

namespace ombrix::server {

/// How the game back-end hands out records: `{"update": {KIND: {ID: RECORD}}}`.
inline Json updateOf(const std::string& kind, Json recordsById)
{
    Json answer;
    answer["update"][kind] = std::move(recordsById);
    return answer;
}

}
