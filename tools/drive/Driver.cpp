/*
 * Plays a script on the phone that the rig runs, and answers each command with a line of JSON. run
 * skips blank lines and comments and passes the rest to execute, which turns the outcome or an
 * exception into an answer. dispatch finds the method by the line's first word, and that method
 * takes its own arguments from the same Arguments object. What the commands do to the phone lasts
 * from line to line, and the first failure ends the script.
 */
#include "drive/Driver.h"

#include "base/Text.h"
#include "drive/Shortcuts.h"
#include "platform/SecretMasking.h"
#include "platform/display/Stage.h"

#include <iostream>

namespace ombrix::drive {

namespace {

constexpr double LARGEST_SHOT_SCALE = 4;

// Consumes one word and looks it up. An unknown word throws with the possible ones, in
// alphabetical order because the map is sorted.
template<class T>
T choose(Arguments& arguments, const std::map<std::string, T>& choices)
{
    const auto word = arguments.word();
    if (const auto choice = choices.find(word); choice != choices.end())
        return choice->second;

    std::vector<std::string> names;
    std::ranges::copy(std::views::keys(choices), std::back_inserter(names));
    throw std::runtime_error(word + " is not one of: " + join(names, ", "));
}

Target readTarget(Arguments& arguments)
{
    // Has to be decided before text() is called, which strips the quotes. Quoted means a text on
    // the screen, unquoted a name.
    const auto kind = arguments.startsWithQuote() ? Target::Kind::Text : Target::Kind::Name;
    return { arguments.text(), kind };
}

Point readPoint(Arguments& arguments)
{
    // The braces guarantee evaluation from left to right, so x is read before y. As arguments in
    // parentheses the two calls could run in either order.
    return { arguments.number(), arguments.number() };
}

}

Driver::Driver(PhoneOptions options, std::uint64_t seed, AppMain appMain)
    : _rig(std::move(options), seed, std::move(appMain))
    , _monkey(_rig, seed)
{
}

bool Driver::run(std::istream& script, std::ostream& answers)
{
    for (std::string line; std::getline(script, line);) {
        line = trim(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const Json answer = execute(line);
        // Flushes after each answer, so that a program at the other end of a pipe can wait for it
        // before sending the next command.
        answers << toJsonText(answer) << std::endl;
        if (!flagAt(answer, "ok"))
            return false;
    }
    return true;
}

Json Driver::execute(std::string_view line)
{
    Json answer = { { "ok", true } };
    try {
        // A command that returns {} gives null, and its answer is just "ok". Other details are
        // merged in beside it.
        if (const Json details = dispatch(Arguments(line)); !details.is_null())
            answer.update(details);
    } catch (const std::exception& error) {
        // Replaces the answer altogether, then adds what is on the screen, so that a failed script
        // shows where it stood.
        answer = { { "ok", false }, { "command", line }, { "error", error.what() } };
        // A restart may have failed before there was a phone.
        if (Device::hasInstance()) {
            const Scene scene;
            answer.update(scene.summary());
            answer["texts"] = scene.texts();
        }
    }
    return answer;
}

Json Driver::dispatch(Arguments arguments)
{
    const auto command = choose<Json (Driver::*)(Arguments&)>(arguments,
        {
            { "screen", &Driver::screen },
            { "tree", &Driver::tree },
            { "texts", &Driver::texts },
            { "tap", &Driver::tap },
            { "drag", &Driver::drag },
            { "type", &Driver::type },
            { "key", &Driver::key },
            { "wait", &Driver::wait },
            { "until", &Driver::until },
            { "shot", &Driver::shot },
            { "clock", &Driver::clock },
            { "net", &Driver::net },
            { "suspend", &Driver::suspend },
            { "resume", &Driver::resume },
            { "restart", &Driver::restart },
            { "requests", &Driver::requests },
            { "monkey", &Driver::monkey },
            { "player", &Driver::player },
            { "show", &Driver::show },
            { "popup", &Driver::popUp },
        });
    Json details = (this->*command)(arguments);
    // Checked after the command, because only the command knows how many arguments it takes. A
    // superfluous word is thus reported once the command has already had its effect.
    arguments.expectEnd();
    _rig.pass(0);
    return details;
}

Json Driver::screen(Arguments&)
{
    return Scene().summary();
}

Json Driver::tree(Arguments&)
{
    return { { "objects", Scene().tree() } };
}

Json Driver::texts(Arguments&)
{
    return { { "texts", Scene().texts() } };
}

Json Driver::tap(Arguments& arguments)
{
    // "tap 120 300" is a point, and anything that does not start with a number is a target whose
    // middle is tapped.
    const Point point = arguments.startsWithNumber() ? readPoint(arguments) : Hand::middleOf(readTarget(arguments));
    // Looked up before the tap, which may change what lies there. The answer has null if nothing
    // takes the touch.
    const auto hit = Stage::instance().touchTargetAt(point);
    Json details = { { "hit", hit ? Json(Scene::pathOf(*hit)) : Json() } };
    _rig.tap(point);
    return details;
}

Json Driver::drag(Arguments& arguments)
{
    // Two statements keep the order: start, end, and then the amount that drag takes last.
    const Point from = readPoint(arguments);
    const Point to = readPoint(arguments);
    _rig.drag(from, to, arguments.amount());
    return {};
}

Json Driver::type(Arguments& arguments)
{
    _rig.type(arguments.text());
    return {};
}

Json Driver::key(Arguments& arguments)
{
    _rig.press(
        choose<Key>(arguments, { { "enter", Key::Enter }, { "back", Key::Back }, { "backspace", Key::Backspace } }));
    return {};
}

Json Driver::wait(Arguments& arguments)
{
    _rig.pass(arguments.amount());
    return {};
}

Json Driver::until(Arguments& arguments)
{
    return { { "waited", _rig.until(readTarget(arguments)) } };
}

Json Driver::shot(Arguments& arguments)
{
    const auto file = arguments.word();
    // "shot a.png 10" is cut to a scale of 4, and without a number the scale is 1.
    const double scale = arguments.isEmpty() ? 1 : std::min(arguments.amount(), LARGEST_SHOT_SCALE);
    Hand::shot(file, scale);
    return {};
}

Json Driver::clock(Arguments& arguments)
{
    // Multiplied by 1000, unlike the amount for wait: "clock 60" jumps by 60000. Negative jumps
    // are refused by amount.
    _rig.jumpCalendar(arguments.amount() * 1000);
    return {};
}

Json Driver::net(Arguments& arguments)
{
    _rig.setOnline(choose<bool>(arguments, { { "on", true }, { "off", false } }));
    return {};
}

Json Driver::suspend(Arguments&)
{
    Phone::instance().suspend();
    return {};
}

Json Driver::resume(Arguments&)
{
    Phone::instance().resume();
    return {};
}

Json Driver::restart(Arguments& arguments)
{
    // Without a word the rig gets no value at all, which is distinct from an empty one.
    _rig.restart(arguments.isEmpty() ? std::nullopt : std::optional(arguments.word()));
    return {};
}

Json Driver::requests(Arguments&)
{
    auto list = Json::array();
    // The rig hands over its list here, and secret fields are masked before they enter the answer.
    for (const auto& request : _rig.takeRequests()) {
        auto fields = Json::object();
        for (const auto& [name, value] : maskSecretFields(request.fields))
            fields[name] = value;
        // A URL that does not parse gives the path of a blank Url instead of failing the command.
        list.push_back({ { "path", Url::parse(request.url).value_or(Url()).path }, { "fields", std::move(fields) } });
    }
    return { { "requests", std::move(list) } };
}

Json Driver::monkey(Arguments& arguments)
{
    // Fractions are cut off, so 2.9 means two acts. The cast cannot overflow, because Arguments
    // refuses numbers above 1e9.
    for (auto left = static_cast<int>(arguments.amount()); left > 0; --left)
        _monkey.act();
    // Runs even after zero acts, and before the summary, which therefore shows the state it
    // leaves.
    _monkey.finish();
    Json details = Scene().summary();
    details["reached"] = _monkey.reached();
    return details;
}

Json Driver::player(Arguments& arguments)
{
    const auto name = arguments.word();
    // Without a record the player starts from an empty object. A malformed one is refused before
    // the phone is touched.
    const auto record = parseJson(arguments.isEmpty() ? "{}" : arguments.text());
    if (!record || !record->is_object())
        throw std::runtime_error("a player's record is a JSON object");
    createPlayer(_rig, name, *record);
    // The player is created first and the restart follows; the summary waits until start-up is
    // over, or it would describe a screen still on its way.
    _rig.restart();
    awaitStartUp(_rig);
    return Scene().summary();
}

Json Driver::show(Arguments& arguments)
{
    const auto screen = arguments.word();
    // The second word is optional and passed on as an empty string when absent.
    showScreen(screen, arguments.isEmpty() ? "" : arguments.word());
    return {};
}

Json Driver::popUp(Arguments& arguments)
{
    const auto kind = arguments.word();
    showPopUp(kind, arguments.isEmpty() ? "" : arguments.word());
    return {};
}

}
