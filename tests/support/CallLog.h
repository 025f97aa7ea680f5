#pragma once

#include "base/Json.h"

namespace ombrix {

/// The calls that a fake has received.
class CallLog {
public:
    void add(const std::string& name, const auto&... arguments)
    {
        _calls.emplace_back(name, Json::array({ Json(arguments)... }));
    }

    /// The list of arguments of each call of that name, oldest first.
    std::vector<Json> of(std::string_view name) const
    {
        std::vector<Json> found;
        for (const auto& [called, arguments] : _calls) {
            if (called == name)
                found.push_back(arguments);
        }
        return found;
    }

private:
    std::vector<std::pair<std::string, Json>> _calls;
};

}
