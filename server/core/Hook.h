#pragma once

#include <functional>
#include <vector>

namespace ombrix::server {

/// Lets modules built later take part in what an earlier one does. Steps run in the order added, inside the
/// request's transaction; modules live as long as the server, so a step is never removed.
template<typename... Arguments>
class Hook {
public:
    void add(std::function<void(Arguments...)> step) { _steps.push_back(std::move(step)); }

    void run(Arguments... arguments) const
    {
        for (const auto& step : _steps)
            step(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> _steps;
};

}
