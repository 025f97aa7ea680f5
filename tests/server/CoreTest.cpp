/*
 * Checks the server's core without a network: requests go straight into Core::handle and their
 * answers come back through a callback. The fixture runs a Core over a temporary directory with
 * one table of notes, which shows whether a request left anything behind. The tests add their own
 * routes and cover transactions, limits on input, routing, parked requests and schema migration.
 */
#include "server/core/Core.h"

#include "support/TemporaryDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ombrix::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CoreTest : public testing::Test {
protected:
    void SetUp() override { start(); }

    // Calling this again acts as a restart: the old Core is destroyed and a new one opens the same
    // directory, while routes have to be added anew. The clock stands at 0, so no time passes for
    // the server.
    void start()
    {
        core.emplace(Options {
            .dataDirectory = directory.path(),
            .clock = [] { return 0.0; },
            .syncsToDisk = false,
            .logFault = [this](std::string_view line) { faults.emplace_back(line); },
        });
        core->db().migrate("notes", { "CREATE TABLE notes (text TEXT)" });
    }

    // For routes that answer at once. The callback refers to a local variable, so it must not be
    // called after this returns.
    std::string answerTo(Request request)
    {
        std::string body;
        core->handle(std::move(request), [&](Response response) { body = response.body; });
        return body;
    }

    std::vector<std::string> notes() { return core->db().all<std::string>("SELECT text FROM notes"); }

    // The directory and the fault list are declared before the core because members are destroyed
    // in reverse order and the core uses both.
    TemporaryDirectory directory;
    std::vector<std::string> faults;
    std::optional<Core> core;
};

TEST_F(CoreTest, ARequestThatFailsLeavesNothingBehindAndOnlyOurOwnFaultsAreLogged)
{
    core->router().api(Access::Public, "/note", [this](const Call& call) {
        const std::string text = call.text("text");
        // The row is inserted before anything fails, so the final list of notes proves that both
        // failures were rolled back.
        core->db().run("INSERT INTO notes VALUES (?)", text);
        require(text != "refused");
        if (text == "crash")
            core->db().run("INSERT INTO nowhere VALUES (1)");
        return success();
    });

    EXPECT_EQ(answerTo({ "POST", "/api/note", "text=refused" }), R"({"error":"INVALID_INPUT"})");
    EXPECT_EQ(answerTo({ "POST", "/api/note", "text=crash" }), R"({"error":"SERVER_ERROR"})");
    // The text is bound as a parameter and stored as it stands, with each plus sign read as a
    // space.
    EXPECT_EQ(answerTo({ "GET", "/api/note?text=');+DROP+TABLE+notes;--" }), R"({"success":true})");
    EXPECT_THAT(notes(), ElementsAre("'); DROP TABLE notes;--"));
    // A refused input is the caller's mistake and is not logged; the missing table is the server's
    // own.
    EXPECT_THAT(faults, ElementsAre(HasSubstr("/api/note: no such table")));
}

TEST_F(CoreTest, HostileFieldsAreRefused)
{
    core->router().api(Access::Public, "/echo", [](const Call& call) {
        if (call.has("text"))
            return Json(call.text("text"));
        return call.object("data");
    });
    // One value to begin with and MOST_JSON_VALUES more put the list just over the limit.
    std::string wideList = "data={\"a\":[0";
    for (int i = 0; i < Call::MOST_JSON_VALUES; ++i)
        wideList += ",0";
    const auto wideObject = [](int memberCount) {
        std::string object = "{\"m0\":0";
        for (int i = 1; i < memberCount; ++i)
            object += fmt::format(",\"m{}\":0", i);
        return object + "}";
    };
    // The text field comes on top of MOST_FIELDS others, again one too many.
    std::string manyFields = "text=a";
    for (std::size_t i = 0; i < Call::MOST_FIELDS; ++i)
        manyFields += "&f=1";

    // Each body breaks one kind of rule, such as invalid UTF-8, a zero byte, a number too large
    // for a double, half a surrogate pair or JSON that breaks off. Where a limit is tested, the
    // echoed text is short enough by itself, so padding and extra fields are what get refused.
    const std::string bodies[] = {
        "text=%ff%fe",
        "text=a%00b",
        "text=" + std::string(Call::LONGEST_TEXT + 1, 'a'),
        "text=a&padding=" + std::string(Core::LARGEST_BODY, 'a'),
        "data={\"a\":" + std::string(100'000, '['),
        "data={\"a\":1e999}",
        "data={\"a\":\"\\ud800\"}",
        "data={",
        wideList + "]}",
        "data=" + wideObject(Call::MOST_MEMBERS + 1),
        manyFields,
    };
    for (const std::string& body : bodies)
        EXPECT_EQ(answerTo({ "POST", "/api/echo", body }), R"({"error":"INVALID_INPUT"})") << body.substr(0, 30);
    // Members keep their order, null survives, and a whole number loses its decimal point.
    EXPECT_EQ(answerTo({ "POST", "/api/echo", R"(data={"b":{"c":null},"a":4.0})" }), R"({"b":{"c":null},"a":4})");
    // The limit on members holds for each object: two full ones side by side are accepted.
    const std::string twoFullObjects
        = fmt::format(R"({{"a":{},"b":{}}})", wideObject(Call::MOST_MEMBERS), wideObject(Call::MOST_MEMBERS));
    EXPECT_EQ(answerTo({ "POST", "/api/echo", "data=" + twoFullObjects }), twoFullObjects);
}

TEST_F(CoreTest, LiteralSegmentsWinAndNoPathClimbsOut)
{
    // The general route is added first, so the literal one wins by its form and not by its order.
    core->router().get("/files/{rest...}", [](const Call& call) { return Response { .body = call.pathText("rest") }; });
    core->router().get("/files/index", [](const Call&) { return Response { .body = "the index" }; });

    EXPECT_EQ(answerTo({ "GET", "/files/index" }), "the index");
    EXPECT_EQ(answerTo({ "GET", "/files/a%20b/c?d" }), "a b/c");
    // Dots and slashes are judged after decoding, so the escaped forms fail like the plain one.
    // The bare "/files" fails because the rest may not be empty.
    for (const char* target : { "/files/../a", "/files/%2e%2E/a", "/files/..%2fa", "/files/a%00", "/files", "", "?" })
        EXPECT_EQ(answerTo({ "GET", target }), Response::notFound().body) << target;
    EXPECT_EQ(answerTo({ "POST", "/files/index" }), Response::notFound().body);
}

TEST_F(CoreTest, AParkedRequestIsAnsweredOnceByNewsByReleaseOrByTheCrowd)
{
    core->router().get("/wait", [this](const Call&) {
        // An answer that names awaited topics is parked instead of sent; waking a topic runs the
        // route again.
        return notes().empty() ? Response { .body = "nothing", .awaitedTopics = { "notes" } }
                               : Response { .body = "news" };
    });
    std::vector<std::string> answers;
    const auto park = [&] {
        return core->handle({ "GET", "/wait" }, [&](Response response) { answers.push_back(response.body); }).value();
    };

    const auto ticket = park();
    // Woken without a new note, the route again finds nothing, so the request stays parked.
    core->transact([&] { core->wake("notes"); });
    EXPECT_THAT(answers, IsEmpty());
    core->release(ticket);
    // The ticket is already used up, and releasing it again must not answer twice.
    core->release(ticket);
    EXPECT_THAT(answers, ElementsAre("nothing"));

    // This parks one more than the limit, so one request is answered early with what it had.
    for (std::size_t i = 0; i <= Core::MOST_PARKED; ++i)
        park();
    EXPECT_THAT(answers, ElementsAre("nothing", "nothing"));

    core->transact([&] {
        // Waking comes before the insert on purpose: the routes run again only after the
        // transaction, and so they all see the note.
        core->wake("notes");
        core->db().run("INSERT INTO notes VALUES ('news')");
    });
    EXPECT_EQ(std::ranges::count(answers, "news"), Core::MOST_PARKED);
}

TEST_F(CoreTest, ASchemaGrowsByItsNewScriptsAndRefusesAnOlderServer)
{
    core->db().run("INSERT INTO notes VALUES ('kept')");
    // The CREATE script would fail if it ran twice, so a restart has to skip scripts already
    // applied. The longer list then runs only its second script, and the old row gets the default
    // of 3.
    start();
    core->db().migrate("notes", { "CREATE TABLE notes (text TEXT)", "ALTER TABLE notes ADD stars INTEGER DEFAULT 3" });

    EXPECT_EQ((core->db().get<std::string, int>("SELECT text, stars FROM notes")), std::tuple("kept", 3));
    // The fixture knows only the first script, while the database has already had two.
    EXPECT_THROW(start(), std::runtime_error);
}

}
}
