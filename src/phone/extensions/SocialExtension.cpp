/*
 * Plays the social network through sheets that ask the player and server calls that carry out the
 * choice. Logging in goes through openSession, for a new person addPerson, and then startSession,
 * which stores the session in the keychain. The other methods read the session from there each
 * time, so closing it takes effect at once. Queries give a Future whose result the base class
 * posts as the answer, and a cancelled sheet is an ordinary result, not a failure.
 */
#include "phone/extensions/SocialExtension.h"

#include "base/Text.h"
#include "phone/ServerCall.h"
#include "phone/SystemSheet.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

namespace social = extension::social;

constexpr auto SESSION_KEY = "session";
constexpr auto UNREACHABLE = "The social network cannot be reached.";

/// What the sheet tells of each permission that the app may ask for.
const std::map<std::string, std::string, std::less<>> PERMISSION_TEXTS {
    { "email", "your e-mail address" },
    { "user_friends", "your list of friends" },
    { "publish_actions", "to post what you do in it on your behalf" },
};

// The path must come without a leading slash, as one is put in here.
std::string graphAddress(std::string_view path)
{
    return Settings::instance().text("socialGraph") + "/" + std::string(path);
}

std::string appName()
{
    return Application::instance().descriptor().name;
}

// The one shape in which logging in and asking for permissions report their outcome: success,
// cancelled by the player, or an error text.
Json completion(bool isSuccess, bool isCancelled = false, const std::string& error = {})
{
    return { { "success", isSuccess }, { "userCancelled", isCancelled }, { "error", error } };
}

Json cancelled()
{
    return completion(false, true);
}

Json unreachable()
{
    return completion(false, false, UNREACHABLE);
}

// The form in which the server gets permissions, such as "email,user_friends".
std::string permissionsText(const Json& permissions)
{
    std::vector<std::string> names;
    for (const Json& permission : elements(permissions))
        names.push_back(toText(permission));
    return join(names, ",");
}

std::string describePermissions(const Json& permissions)
{
    std::vector<std::string> lines;
    for (const Json& permission : elements(permissions)) {
        // A permission without a text of its own is shown by its plain name, so the player still
        // sees that it is asked for.
        const auto text = PERMISSION_TEXTS.find(toText(permission));
        lines.push_back("• " + (text == PERMISSION_TEXTS.end() ? toText(permission) : text->second));
    }
    return join(lines, "\n");
}

/// The members that are not empty, a line each: the game leaves a caption blank.
std::string linesOf(const Json& parameters, std::initializer_list<std::string_view> names)
{
    std::vector<std::string> lines;
    for (const auto name : names) {
        if (const auto line = textAt(parameters, name); !line.empty())
            lines.push_back(line);
    }
    return join(lines, "\n");
}

/// A text goes as it is, anything else as JSON text.
FormFields formOf(const Json& parameters)
{
    FormFields fields;
    for (const auto& [name, value] : entries(parameters))
        fields.emplace_back(name, value.is_string() ? toText(value) : toJsonText(value));
    return fields;
}

/// Opens the sheet, with Cancel last, and completes with the name of the choice and what was typed.
Future<std::pair<std::string, std::string>> ask(SystemSheet::Content content)
{
    const TriggerFuture<std::pair<std::string, std::string>> choice;
    content.choices.push_back({ .name = "cancel", .label = "Cancel" });
    // Callers compare the name with the choices they offered and take any other, "cancel"
    // included, as a refusal.
    SystemSheet::show(std::move(content), [choice](const std::string& name, const std::string& typed) {
        choice.complete({ name, typed });
    });
    return choice;
}

}

SocialExtension::SocialExtension()
    : _keychain("social")
{
    define(this, social::IS_SESSION_OPEN, &SocialExtension::isSessionOpen);
    // An expired session gives null here, though its record is still in the keychain; the expiry
    // time below is given even then.
    define(this, social::ACCESS_TOKEN, [this] { return isSessionOpen() ? member(session(), "accessToken") : Json(); });
    define(this, social::EXPIRATION_TIMESTAMP, [this] { return member(session(), "expires"); });
    define(this, social::CLOSE_SESSION, [this] { _keychain.write(SESSION_KEY, nullptr); });
    define(this, social::CAN_PRESENT_SHARE_DIALOG, [] { return false; });

    defineQuery(
        this, social::OPEN_SESSION, [this](const Json& arguments) { return openSession(element(arguments, 0)); });
    // Read and publish permissions are asked for in the same way.
    for (const auto* function : { social::REAUTHORIZE_READ, social::REAUTHORIZE_PUBLISH })
        defineQuery(this, function, [this](const Json& arguments) { return askPermissions(element(arguments, 0)); });
    defineQuery(this, social::REQUEST, [this](const Json& arguments) {
        return request(textArgument(arguments, 0), element(arguments, 1), textArgument(arguments, 2));
    });
    defineQuery(this, social::DIALOG,
        [this](const Json& arguments) { return openDialog(textArgument(arguments, 0), element(arguments, 1)); });
}

Json SocialExtension::session() const
{
    return _keychain.value(SESSION_KEY);
}

bool SocialExtension::isSessionOpen() const
{
    // Needs both a token and an expiry still ahead: a session that expires at 1000 is open at 999
    // and closed at 1000.
    return flagAt(session(), "accessToken") && numberAt(session(), "expires") > Clock::instance().nowInSeconds();
}

// Fetches the people, lets the player pick one or join as someone new, and starts a session for
// that person. Each step is chained to the one before, so the query is answered only when the last
// has finished.
Future<Json> SocialExtension::openSession(const Json& permissions)
{
    return callServer(graphAddress("people"), "GET")
        .chain(this,
            [this, permissions](const Json& people) {
                SystemSheet::Content sheet = {
                    .name = "socialLogIn",
                    .title = "Log in to your social network",
                    .message = permissions.empty()
                        ? appName() + " will know who you are."
                        : appName() + " will receive your name and picture, and:\n" + describePermissions(permissions),
                };
                // The id travels in the name of the choice: a person with the id 17 becomes
                // "person.17". The prefix also keeps ids apart from "newPerson" and "cancel".
                for (const Json& person : elements(member(people, "data")))
                    sheet.choices.push_back(
                        { .name = "person." + textAt(person, "id"), .label = textAt(person, "name") });
                sheet.choices.push_back({ .name = "newPerson", .label = "Someone new…" });
                return ask(std::move(sheet)).chain(this, [this, permissions](const auto& choice) -> Future<Json> {
                    const auto& [name, input] = choice;
                    if (name == "newPerson") {
                        return ask({ .name = "socialNewPerson",
                                       .title = "Join the social network",
                                       .message = "Your first and last name",
                                       .inputHint = "Name",
                                       .choices = { { .name = "join", .label = "Join", .isMain = true } } })
                            .chain(this, [this, permissions](const auto& joining) {
                                // Joining with a blank name counts as cancelling, so no nameless
                                // person is created.
                                return joining.first == "join" && !trim(joining.second).empty()
                                    ? addPerson(joining.second, permissions)
                                    : Future<Json>::completed(cancelled());
                            });
                    }
                    // Cuts the prefix off again, so "person.17" starts a session for "17".
                    if (name.starts_with("person."))
                        return startSession(name.substr(std::string_view("person.").size()), permissions);
                    return Future<Json>::completed(cancelled());
                });
            })
        .chainResult([](const Either<Json>& result) {
            // Stands at the end of the chain, where a failure of any step before it, from the list
            // of people to the session, becomes the same "unreachable" result. Without it the app
            // would get a bare null.
            return Future<Json>::completed(result.isRight() ? result.getRight() : unreachable());
        });
}

// Creates the person on the server, then logs in with the id from its answer.
Future<Json> SocialExtension::addPerson(const std::string& fullName, const Json& permissions)
{
    const auto words = split(trim(fullName), " ");
    // The last word is the family name and the rest the first name: "Anna Maria Berg" gives "Anna
    // Maria" and "Berg". A single word is a first name, with an empty last name.
    const std::string lastName = words.size() > 1 ? words.back() : "";
    const std::string firstName = trim(fullName.substr(0, trim(fullName).size() - lastName.size()));
    return callServer(graphAddress("people"), "POST", { { "first_name", firstName }, { "last_name", lastName } })
        .chain(
            this, [this, permissions](const Json& person) { return startSession(textAt(person, "id"), permissions); });
}

Future<Json> SocialExtension::startSession(const std::string& personId, const Json& permissions)
{
    return callServer(
        graphAddress("sessions"), "POST", { { "id", personId }, { "permissions", permissionsText(permissions) } })
        .map(this, [this](const Json& answer) {
            // An answer without a token leaves the keychain as it was, so an earlier session stays
            // in place.
            if (!flagAt(answer, "access_token"))
                return unreachable();
            // The server's "access_token" is kept as "accessToken", the name under which the rest
            // of this class looks it up.
            _keychain.write(SESSION_KEY,
                { { "accessToken", member(answer, "access_token") }, { "expires", member(answer, "expires") } });
            return completion(true);
        });
}

// Asks the player for further permissions and, once allowed, posts them for the person logged in.
// The stored session is not changed by this.
Future<Json> SocialExtension::askPermissions(const Json& permissions)
{
    // Checked before the sheet opens, so the player is not asked in vain.
    if (!isSessionOpen())
        return Future<Json>::completed(completion(false, false, "There is no session."));
    return ask({ .name = "socialPermissions",
                   .title = appName() + " asks for more",
                   .message = "It would like:\n" + describePermissions(permissions),
                   .choices = { { .name = "allow", .label = "Allow", .isMain = true } } })
        .chain(this, [this, permissions](const auto& choice) {
            if (choice.first != "allow")
                return Future<Json>::completed(cancelled());
            return request("me/permissions", { { "permissions", permissionsText(permissions) } }, "POST")
                .map([](const Json& answer) { return answer.is_null() ? unreachable() : completion(true); });
        });
}

// Sends one graph request with the parameters as form fields and the session's token added. It
// does not check that the session is open; without one the token goes out empty.
Future<Json> SocialExtension::request(const std::string& path, const Json& parameters, const std::string& method)
{
    FormFields fields = formOf(parameters);
    fields.emplace_back("access_token", textAt(session(), "accessToken"));
    // Deleting travels as a POST with this extra field, since the call below sends GET or POST and
    // nothing else.
    if (method == "DELETE")
        fields.emplace_back("method", "DELETE");
    // The app may write "/me/friends" or "me/friends"; both reach the same address.
    const auto address = graphAddress(path.starts_with("/") ? path.substr(1) : path);
    return callServer(address, method == "GET" ? "GET" : "POST", std::move(fields));
}

// Shows what is about to be sent and posts it once the player agrees. Any dialog other than the
// request dialog is treated as a post on a wall.
Future<Json> SocialExtension::openDialog(const std::string& dialog, const Json& parameters)
{
    const bool isRequest = dialog == social::REQUEST_DIALOG;
    // Used for the title only: "12,15" reads as 2 friends, while the request itself carries the
    // parameters as they came.
    const auto recipients = split(textAt(parameters, "to"), ",");
    SystemSheet::Content sheet = isRequest
        ? SystemSheet::Content {
              .name = "socialRequest",
              .title = recipients.size() == 1 ? "Send a request to 1 friend"
                                              : fmt::format("Send a request to {} friends", recipients.size()),
              .message = textAt(parameters, "message"),
              .choices = { { .name = "send", .label = "Send", .isMain = true } },
          }
        : SystemSheet::Content {
              .name = "socialFeed",
              .title = "Post on your wall",
              .message = linesOf(parameters, { "name", "caption", "description" }),
              .choices = { { .name = "send", .label = "Post", .isMain = true } },
          };
    // A post goes to the wall of the person in "to", so "12" gives "12/feed", or to the player's
    // own as "me/feed".
    const std::string path
        = isRequest ? "me/apprequests" : (flagAt(parameters, "to") ? textAt(parameters, "to") : "me") + "/feed";
    return ask(std::move(sheet)).chain(this, [this, path, parameters](const auto& choice) {
        // Dialogs report cancelling in a shape of their own, not as a completion.
        if (choice.first != "send")
            return Future<Json>::completed({ { "cancel", true } });
        return request(path, parameters, "POST").map([](const Json& answer) {
            return answer.is_null() ? Json { { "error", UNREACHABLE } } : answer;
        });
    });
}

}
