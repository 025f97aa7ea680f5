/*
 * Keeps the factories that make extension contexts, and handles what contexts share: ending once
 * and posting status later.
 */
#include "platform/Bridge.h"

#include "platform/Timer.h"

namespace ombrix {

void ExtensionContext::dispose()
{
    // Set before the hook runs, so a nested or second call does nothing.
    if (!std::exchange(_isDisposed, true))
        handleDispose();
}

void ExtensionContext::postStatus(std::string code, std::string level)
{
    callLater(this, 0,
        [this, code = std::move(code), level = std::move(level)] { status.dispatchUntil(_isDisposed, code, level); });
}

void Bridge::provide(const std::string& extensionId, Factory factory)
{
    // A second factory for the same id replaces the first.
    _factories[extensionId] = std::move(factory);
}

Ref<ExtensionContext> Bridge::createContext(const std::string& extensionId, const std::string& contextType) const
{
    const auto factory = _factories.find(extensionId);
    return factory == _factories.end() ? nullptr : factory->second(contextType);
}

}
