#pragma once

#include "base/Json.h"
#include "platform/Http.h"

#include <map>

namespace ombrix {

/// A network whose answers the test writes: `scope.install<ScriptedTransport>()`. A request that no answer() covers
/// stays pending until the test ends it with respond() or the transfer's own fail().
class ScriptedTransport : public HttpTransport {
public:
    static ScriptedTransport& instance() { return static_cast<ScriptedTransport&>(HttpTransport::instance()); }

    /// From now on, answers every request whose address ends with `path`, on a later turn.
    void answer(const std::string& path, const Json& body) { _answers[path] = toJsonText(body); }

    /// Ends one transfer now.
    static void respond(const Ref<HttpTransfer>& transfer, std::string_view body, int status = 200);

    /// Every transfer so far whose address ends with `path`, oldest first.
    std::vector<Ref<HttpTransfer>> sent(std::string_view path = {}) const;

    /// The latest of those. Throws when there is none.
    Ref<HttpTransfer> last(std::string_view path = {}) const;

    /// Its form variables, as an object of texts.
    Json lastFields(std::string_view path = {}) const;

private:
    void start(const Ref<HttpTransfer>& transfer) override;

    std::map<std::string, std::string> _answers;
    std::vector<Ref<HttpTransfer>> _sent;
};

}
