#pragma once

#include "base/Future.h"
#include "platform/Bridge.h"

namespace ombrix {

class BitmapData;

/// The app's end of one extension of platform/Extensions.h, which ends with this object. Where the extension is not
/// supported every call gives null, so callers need not ask first.
class NativeExtension : public Owner {
public:
    explicit NativeExtension(std::string id, std::string contextType = {});
    ~NativeExtension() override { dispose(); }

    /// Whether this is iOS or Android. Elsewhere no extension is supported.
    static bool isPhonePlatform();

    /// A picture as an argument; null for none.
    static Json encode(const Ref<BitmapData>& picture);

    bool hasContext() const { return _context != nullptr; }
    bool isSupported() const { return hasContext() && isPhonePlatform(); }

    /// Tries once more for a context, if there is none.
    void connect();

    /// No status follows, and the open queries are answered by nobody.
    void dispose();

    template<class... Args>
    Json call(const char* function, const Args&... arguments) const
    {
        return isPhonePlatform() ? callOnAnyPlatform(function, arguments...) : Json();
    }

    template<class... Args>
    Json callOnAnyPlatform(const char* function, const Args&... arguments) const
    {
        return _context ? _context->call(function, arguments...) : Json();
    }

    /// Makes a query. It never fails: an unreadable answer is null, and so, at once, is that of a query nobody takes.
    template<class... Args>
    Future<Json> ask(const char* function, const Args&... arguments)
    {
        const int ticket = ++_lastTicket;
        return isTruthy(call(function, arguments..., ticket)) ? awaitAnswer(ticket) : Future<Json>::completed();
    }

    /// The code and the level of each status that is no answer.
    Signal<std::string, std::string> status;

private:
    Future<Json> awaitAnswer(int ticket);
    void onStatus(const std::string& code, const std::string& level);

    std::string _id;
    std::string _contextType;
    Ref<ExtensionContext> _context;
    int _lastTicket = 0;
    std::map<std::string, TriggerFuture<Json>> _openQueries;
};

}
