/*
 * Polls one registered address while the application is deactivated, and holds the latest usable
 * answer until the app reads and clears it. Deactivation fetches at once and starts the timer;
 * activation stops the timer but not a transfer under way.
 */
#include "phone/extensions/BackgroundFetchExtension.h"

#include "platform/Application.h"
#include "platform/Http.h"

namespace ombrix {

namespace fetching = extension::backgroundFetch;

BackgroundFetchExtension::BackgroundFetchExtension()
{
    define(this, fetching::REGISTER, &BackgroundFetchExtension::registerAddress);
    define(this, fetching::DATA, [this] { return _data; });
    define(this, fetching::CLEAR_DATA, [this] { _data = nullptr; });
    define(this, fetching::CANCEL_ALL, &BackgroundFetchExtension::cancelAll);

    auto& application = Application::instance();
    application.deactivated.add(this, [this] {
        fetch();
        _fetching.start();
    });
    application.activated.add(this, [this] { _fetching.stop(); });
    _fetching.tick.add(this, &BackgroundFetchExtension::fetch);
}

void BackgroundFetchExtension::registerAddress(const Json& arguments)
{
    _address = textArgument(arguments, 1);
    _data = nullptr;
}

void BackgroundFetchExtension::cancelAll()
{
    _address.clear();
    _data = nullptr;
}

void BackgroundFetchExtension::fetch()
{
    if (_address.empty())
        return;
    const auto transfer = HttpTransport::instance().send({ .url = _address });
    transfer->completed.add(this, [this, address = _address, transfer = transfer.get()] {
        auto answer = parseJson(transfer->body());
        // An answer that comes after cancelAll, or after another address was registered, no longer
        // matches and is dropped. One with an "error" member leaves the earlier data in place.
        if (address == _address && answer && answer->is_object() && !hasMember(*answer, "error"))
            _data = std::move(*answer);
    });
}

}
