#pragma once

#include "base/Lists.h"
#include "kivsdk/server/RequestBase.h"

namespace ombrix {

/// The requests that are under way, so that an identical call can share one and a log-out can disown them all.
template<std::derived_from<RequestBase> Request>
class InFlightList {
public:
    void add(const Ref<Request>& request)
    {
        std::erase_if(_requests, [](const Ref<Request>& each) { return !each->isPending(); });
        _requests.push_back(request);
    }

    /// Null unless the same call is still pending.
    Ref<Request> find(std::string_view url, const Json& data) const
    {
        return firstWhere(_requests, [url, text = toText(data)](const Ref<Request>& each) {
            return each->isPending() && each->requestURL() == url && each->requestData() == text;
        });
    }

    void purge()
    {
        for (const auto& request : std::exchange(_requests, {}))
            request->purge();
    }

private:
    std::vector<Ref<Request>> _requests;
};

}
