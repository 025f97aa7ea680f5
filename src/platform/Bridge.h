#pragma once

#include "base/Json.h"
#include "base/Scope.h"
#include "base/Signal.h"

#include <map>

namespace ombrix {

/// One conversation with a native extension: calls by name go out, status events come back. The phone derives the far
/// side of each extension from it.
class ExtensionContext : public Owner {
public:
    /// Null for a function that the extension lacks, and after dispose(). A picture travels as the Json::binary of a
    /// PNG.
    template<class... Args>
    Json call(const std::string& function, const Args&... arguments)
    {
        return _isDisposed ? Json() : handleCall(function, Json::array({ Json(arguments)... }));
    }

    /// Ends the conversation: no status event follows.
    void dispose();

    /// The event's code and its level, which is a text of any meaning.
    Signal<std::string, std::string> status;

protected:
    virtual Json handleCall(const std::string& function, const Json& arguments) = 0;
    virtual void handleDispose() { }

    /// Dispatches `status` on a later turn.
    void postStatus(std::string code, std::string level = {});

private:
    bool _isDisposed = false;
};

/// The native extensions that this phone has.
class Bridge : public Singleton<Bridge> {
public:
    using Factory = std::function<Ref<ExtensionContext>(const std::string& contextType)>;

    void provide(const std::string& extensionId, Factory factory);

    /// Null when the phone lacks the extension.
    Ref<ExtensionContext> createContext(const std::string& extensionId, const std::string& contextType = {}) const;

private:
    std::map<std::string, Factory> _factories;
};

}
