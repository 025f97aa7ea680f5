/*
 * Stands in for the native side of an extension. A call enters through a context, passes to
 * receive and is recorded as text; a function listed as a query also leaves a ticket, which a
 * later answer uses to address its status. The fixture keeps the scripts by id and provides them
 * again whenever the services are installed, so a script keeps its record, its results and its
 * open tickets across a restart.
 */
#include "DeviceServiceTest.h"

#include "base/Text.h"
#include "platform/Files.h"

namespace ombrix {

// Passes calls and the end of the context on to the script. The using declaration makes postStatus
// public here, so that the script can post through it.
class ScriptedExtension::Context final : public ExtensionContext {
public:
    explicit Context(ScriptedExtension& script)
        : _script(script)
    {
    }

    using ExtensionContext::postStatus;

private:
    Json handleCall(const std::string& function, const Json& arguments) override
    {
        return _script.receive(function, arguments);
    }
    void handleDispose() override { _script._calls.emplace_back("dispose"); }

    ScriptedExtension& _script;
};

Ref<ExtensionContext> ScriptedExtension::createContext(const std::string& type)
{
    const auto context = make<Context>(*this);
    // The reference is weak, so the script does not keep a context alive; once it is gone, send
    // posts nothing.
    _context = context;
    contextType = type;
    return context;
}

void ScriptedExtension::send(const std::string& code, const std::string& level)
{
    if (const auto context = _context.lock())
        context->postStatus(code, level);
    EventLoop::instance().runFor(0);
}

void ScriptedExtension::answerText(const std::string& level)
{
    // at throws when no query is open, where front on an empty deque would be undefined behaviour.
    const int ticket = _tickets.at(0);
    _tickets.pop_front();
    send(extension::answerCode(ticket), level);
}

Json ScriptedExtension::receive(const std::string& function, Json arguments)
{
    const bool isQuery = _queries.contains(function);
    if (isQuery) {
        // A query carries its ticket as the last argument. It is taken off before recording, so
        // expected texts do not depend on ticket numbers.
        _tickets.push_back(toInt32(arguments.back()));
        arguments.erase(arguments.size() - 1);
    }
    for (Json& argument : arguments) {
        if (argument.is_binary())
            argument = "<picture>";
    }
    _calls.push_back(function + (arguments.empty() ? "" : toJsonText(arguments)));
    // A query returns true at once and gets its value later through answer; other functions return
    // their entry in results.
    return isQuery ? Json(true) : member(results, function);
}

void DeviceServiceTest::installServices(Scope& scope)
{
    GameTest::installServices(scope);
    // Each id is already in the map, so script inserts nothing while the loop walks over it.
    for (const auto& [id, extension] : _extensions)
        script(id.c_str());
}

ScriptedExtension& DeviceServiceTest::script(const char* id, std::set<std::string> queries)
{
    // For a known id the existing script comes back and the queries passed are ignored. A std::map
    // never moves its elements, so the address bound below and the returned reference stay valid
    // as more scripts are added.
    auto& extension = _extensions.try_emplace(id, std::move(queries)).first->second;
    Bridge::instance().provide(id, std::bind_front(&ScriptedExtension::createContext, &extension));
    return extension;
}

void DeviceServiceTest::restartOn(DeviceFacts facts)
{
    device = std::move(facts);
    restart();
}

bool DeviceServiceTest::isOnDisk(const std::string& text)
{
    // A file that cannot be read counts as empty, so it never matches a text that is not empty.
    return std::ranges::any_of(std::filesystem::recursive_directory_iterator(Device::instance().profileDirectory()),
        [&](const auto& entry) { return entry.is_regular_file() && contains(files::read(entry).value_or(""), text); });
}

}
