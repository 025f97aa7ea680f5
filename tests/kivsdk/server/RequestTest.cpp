#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/server/ServerRequest.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "platform/Settings.h"
#include "support/FakeNatives.h"
#include "support/PlatformTest.h"
#include "support/ScriptedTransport.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto PATH = "/thing";

class RequestTest : public PlatformTest {
protected:
    void installServices(Scope& scope) override
    {
        PlatformTest::installServices(scope);
        scope.install<ScriptedTransport>();
        Settings::instance().set("backEnds", { { "prod", "https://prod" }, { "stage", "https://stage" } });
    }

    Future<Ref<KivMe>> configure()
    {
        return Kiv::config({
            .appId = "Ombrix",
            .clientVersion = "2.0",
            .environment = Kiv::ENVIRONMENT_PROD,
            .natives = FakeNatives().services(),
            .genericErrorHandler = [this](const Error& error) { handledErrors.push_back(error.code()); },
        });
    }

    void startLoggedIn()
    {
        await(configure());
        addApp("Ombrix", "game");
        const auto me = Kiv::store().getOrCreateModel<KivMe>("1");
        me->_account = Kiv::store().getOrCreateModel<KivAccount>("1");
        me->_account->_authToken = "my-token";
        Kiv::setMeID("1");
    }

    static Ref<KivApp> addApp(const std::string& id, const std::string& host)
    {
        const auto app = Kiv::store().getOrCreateModel<KivApp>(id);
        app->_host = host;
        app->_authToken = host + "-token";
        return app;
    }

    static ScriptedTransport& network() { return ScriptedTransport::instance(); }
    static std::vector<Ref<HttpTransfer>> sent() { return network().sent(PATH); }
    static Ref<HttpTransfer> last() { return network().last(PATH); }
    static void respond(std::string_view body, int status = 200) { network().respond(last(), body, status); }

    std::vector<std::string> handledErrors;
};

struct Stack {
    const char* name;
    Future<Json> (*call)(Json data, Ref<KivApp> app, double timeout);
    void (*purge)();
    const char* purgedCode;
};

const Stack STACKS[] = {
    { "KivServerRequest",
        [](Json data, Ref<KivApp> app, double timeout) -> Future<Json> {
            return KivServerRequest::call(PATH, data, app, "POST", timeout);
        },
        &KivSDKRequest::purgeCalls, "REQUEST_PURGED" },
    { "ServerRequest",
        [](Json data, Ref<KivApp> app, double timeout) {
            return ServerRequest::call(PATH, data, app, "POST", timeout);
        },
        &ServerRequest::purgeCalls, "purged" },
};

/// What both stacks promise alike.
class StackTest : public RequestTest, public testing::WithParamInterface<Stack> {
protected:
    void SetUp() override
    {
        RequestTest::SetUp();
        startLoggedIn();
    }

    static Future<Json> call(Json data = {}, double timeout = 0) { return GetParam().call(data, Kiv::app(), timeout); }
};

INSTANTIATE_TEST_SUITE_P(Both, StackTest, testing::ValuesIn(STACKS), [](const auto& each) { return each.param.name; });

TEST_P(StackTest, SendsTheEnvelopeWithTheTokenOfTheAppCalled)
{
    const auto answer
        = call({ { "text", "a+b" }, { "ids", { 1, "2" } }, { "n", 4.0 }, { "no", false }, { "none", nullptr } });
    EXPECT_EQ(last()->request().url, "https://game/api/thing");
    EXPECT_EQ(last()->request().body(),
        "text=a%2Bb&ids=%5B1%2C%222%22%5D&n=4&no=false&authToken=my-token&clientVersion=2.0&apiVersion=1.4.0");
    respond(R"({"error":0,"ok":1})");
    EXPECT_EQ(intAt(await(answer), "ok"), 1);

    GetParam().call({}, addApp("Brontal", "other"), 0);
    EXPECT_EQ(last()->request().url, "https://other/api/thing");
    EXPECT_EQ(textAt(network().lastFields(PATH), "authToken"), "other-token");
}

TEST_P(StackTest, FailsWithAServerError)
{
    const auto refused = call();
    respond(R"({"error":"AUTHENTICATION_FAILED","why":1})");
    EXPECT_EQ(awaitError(refused), "AUTHENTICATION_FAILED");
    EXPECT_EQ(toJsonText(awaitError(refused).serverError()->data()), R"({"why":1})");

    const auto garbled = call();
    respond("<html>");
    EXPECT_EQ(awaitError(garbled).serverError()->type(), "");

    EXPECT_EQ(awaitError(call({ { "blob", Json::binary({ 1 }) } })), "SERVER_ERROR");
    EXPECT_THAT(sent(), SizeIs(2));
}

TEST_P(StackTest, EachFailureSaysHowItAroseWhateverItsCode)
{
    struct Case {
        const char* way;
        std::function<Error()> provoke;
        std::string code;
        RequestFailure failure;
    };
    // Each answer goes to the one send, or to the send and its resend.
    const auto answered = [this](std::vector<std::string_view> bodies, int status = 200) {
        return [this, bodies, status] {
            const auto answer = call();
            for (const auto body : bodies)
                respond(body, status);
            return awaitError(answer);
        };
    };
    const Case cases[] = {
        { "refused with a transport's code", answered({ R"({"error":"ioError"})" }), "ioError",
            RequestFailure::Refused },
        { "refused with a purge's code", answered({ R"({"error":"REQUEST_PURGED"})" }), "REQUEST_PURGED",
            RequestFailure::Refused },
        { "not JSON", answered({ "<html>" }), "", RequestFailure::Unreadable },
        { "not sendable",
            [this] {
                return awaitError(call({ { "blob", Json::binary({ 1 }) } }));
            },
            "SERVER_ERROR", RequestFailure::Unsent },
        { "broken off twice", answered({ "", "" }, 500), "ioError", RequestFailure::Transport },
        { "offline",
            [this] {
                Device::instance().setOnline(false);
                const auto error = awaitError(call());
                Device::instance().setOnline(true);
                return error;
            },
            "NOT_CONNECTED_ERROR", RequestFailure::Transport },
        { "too slow",
            [this] {
                const auto answer = call({}, 500);
                wait(500);
                return awaitError(answer);
            },
            "REQUEST_TIMEOUT", RequestFailure::TimeOut },
        { "purged",
            [this] {
                const auto answer = call();
                GetParam().purge();
                respond("7");
                return awaitError(answer);
            },
            GetParam().purgedCode, RequestFailure::Purged },
    };
    for (const auto& [way, provoke, code, failure] : cases) {
        const auto error = provoke();
        EXPECT_EQ(error.code(), code) << way;
        EXPECT_EQ(error.requestFailure(), failure) << way;
    }
}

TEST_P(StackTest, ALongAnswerArrivesWholeAfterItsParseAndALongGarbledOneFails)
{
    // Past the length from which an answer is parsed off the app's thread.
    Json records = Json::array();
    for (int index = 0; index < 20'000; ++index)
        records.push_back({ { "id", index }, { "name", "someone" } });
    const auto text = toJsonText({ { "error", 0 }, { "records", records } });
    ASSERT_GT(text.size(), 256U * 1024);

    const auto answer = call();
    respond(text);
    EXPECT_EQ(elements(member(await(answer), "records")).size(), 20'000U);
    EXPECT_EQ(intAt(element(member(await(answer), "records"), 19'999), "id"), 19'999);

    const auto garbled = call();
    respond(text.substr(0, text.size() - 1));
    EXPECT_EQ(awaitError(garbled).serverError()->type(), "");
}

TEST_P(StackTest, ResendsOnceAndOnlyWhereTheServerSaidNothingFinal)
{
    const std::pair<const char*, std::size_t> cases[]
        = { { "", 2 }, { "An UnexpectedError", 2 }, { "Bad request", 1 } };
    for (const auto& [body, sends] : cases) {
        const auto before = sent().size();
        const auto answer = call();
        respond(body, 500);
        respond(body, 500);
        EXPECT_EQ(awaitError(answer), "ioError");
        EXPECT_EQ(sent().size() - before, sends) << body;
    }
    EXPECT_EQ(countLogged("status: 500"), 5);

    const auto answer = call();
    respond("UnexpectedError", 500);
    respond("[1]");
    EXPECT_EQ(await(answer), Json::array({ 1 }));
}

TEST_P(StackTest, KeepsTheConnectionStatus)
{
    std::vector<bool> changes;
    Kiv::onConnectionStatusChange().add(this, [&](bool isConnected) { changes.push_back(isConnected); });

    Device::instance().setOnline(false);
    EXPECT_EQ(awaitError(call()), "NOT_CONNECTED_ERROR");
    Device::instance().setOnline(true);
    call();
    respond(R"({"error":"NO"})");
    EXPECT_THAT(changes, ElementsAre(false));

    call();
    respond("{}");
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_P(StackTest, AnIdenticalCallJoinsOnlyAPendingRequest)
{
    call({ { "id", 2 } });
    call({ { "id", 1 } }).onSuccess([] { call({ { "id", 1 } }); });
    const auto joined = call({ { "id", 1 } });
    EXPECT_THAT(sent(), SizeIs(2));

    respond("7");
    EXPECT_EQ(await(joined), 7);
    EXPECT_THAT(sent(), SizeIs(3));
}

TEST_P(StackTest, APurgeRefusesOnlyTheAnswersOfEarlierCalls)
{
    const auto earlier = call();
    GetParam().purge();
    const auto later = call();
    ASSERT_THAT(sent(), SizeIs(2));
    EXPECT_FALSE(earlier.isComplete());

    for (const auto& transfer : sent())
        network().respond(transfer, "7");
    EXPECT_EQ(awaitError(earlier), GetParam().purgedCode);
    EXPECT_EQ(await(later), 7);
}

TEST_P(StackTest, TheTimeOutSpansTheResendAndALateAnswerChangesNothing)
{
    const auto answer = call({}, 30'000);
    wait(20'000);
    last()->fail(HttpFailure::Connection);
    wait(9'999);
    EXPECT_FALSE(answer.isComplete());
    wait(1);
    ASSERT_TRUE(answer.hasFailed());
    EXPECT_EQ(awaitError(answer).serverError()->type(), "REQUEST_TIMEOUT");

    const auto lines = log.size();
    EXPECT_FALSE(last()->hasEnded());
    respond("{}");
    EXPECT_THAT(log, SizeIs(lines));
}

TEST_P(StackTest, LogsNoSecret)
{
    call({ { "passwordHash", "hush" }, { "emailToken", "hush" }, { "name", "shown" } });
    respond(R"({"realtime":{"subscribeKey":"hush"},"apps":[{"token":"hush"}],"name":"shown"})");

    EXPECT_EQ(countLogged("shown"), 2);
    EXPECT_EQ(countLogged("hush") + countLogged("my-token"), 0);
}

TEST_F(RequestTest, TheLibraryBackEndIsCalledAtOnceBeforeConfigAndOnlyAfterItOnceBegun)
{
    KivSDKRequest::setPreInitEnvironment("stage");
    KivServerRequest::setPreInitVersion("0.9");
    const auto early = KivSDKRequest::call(PATH);
    EXPECT_EQ(last()->request().url, "https://stage/api/thing");
    EXPECT_EQ(last()->request().body(), "clientVersion=0.9&apiVersion=1.4.0");
    last()->fail(HttpFailure::Connection);
    last()->fail(HttpFailure::Connection);
    EXPECT_EQ(awaitError(early), "ioError");

    KivSDKRequest::setPreInitEnvironment("");
    const auto configured = configure();
    KivSDKRequest::call(PATH);
    ServerRequest::sdkCall(PATH);
    EXPECT_THAT(sent(), SizeIs(2));
    await(configured);
    ASSERT_THAT(sent(), SizeIs(4));
    EXPECT_EQ(sent()[2]->request().url, "https://prod/api/thing");
    EXPECT_EQ(sent()[3]->request().url, "https://prod/api/thing");
}

TEST_F(RequestTest, APathNeedsAnAppWithAHostButAWholeAddressDoesNot)
{
    await(configure());
    const auto hostless = awaitError(KivServerRequest::call(PATH));
    EXPECT_EQ(hostless, "Tried to make a server request before app.host was set");
    EXPECT_EQ(hostless.requestFailure(), RequestFailure::Unsent);
    EXPECT_TRUE(awaitError(ServerRequest::call(PATH)).isNothing());
    EXPECT_TRUE(awaitError(ServerRequest::call(PATH, {}, addApp("Brontal", ""))).isNothing());
    EXPECT_THAT(sent(), IsEmpty());

    ServerRequest::call("https://anywhere/thing", { { "id", 1 } });
    EXPECT_EQ(last()->request().body(), "id=1");
}

TEST_F(RequestTest, TheOlderStackResendsOnceAfterAWrongAnswersFormat)
{
    startLoggedIn();
    const auto answer = ServerRequest::call(PATH, {}, Kiv::app());
    respond(R"({"error":"error WrongAnswersFormat"})");
    EXPECT_FALSE(answer.isComplete());
    respond(R"({"error":"error WrongAnswersFormat"})");

    EXPECT_TRUE(answer.hasFailed());
    EXPECT_THAT(handledErrors, ElementsAre("error WrongAnswersFormat"));
}

TEST_F(RequestTest, AJoiningCallOfTheOlderStackTimesOutAlone)
{
    startLoggedIn();
    const auto first = ServerRequest::call(PATH, {}, Kiv::app());
    const auto error = awaitError(ServerRequest::call(PATH, {}, Kiv::app(), "POST", 500));
    EXPECT_EQ(error, "REQUEST_TIMEOUT");
    EXPECT_EQ(error.requestFailure(), RequestFailure::TimeOut);
    EXPECT_FALSE(error.serverError());

    respond("7");
    EXPECT_EQ(await(first), 7);
}

TEST_F(RequestTest, APlainRequestReportsProgressAndCanHoldItsResultBack)
{
    const auto answer = KivURLRequest::call("https://anywhere/thing");
    answer.setResponseDelay(1000);
    last()->receiveHeaders(200, 4);
    last()->receiveBytes("t");
    EXPECT_EQ(answer.progress(), 0.25);
    last()->receiveBytes("ext");
    last()->finish();

    wait(600);
    answer.setResponseDelay(1000);
    wait(999);
    EXPECT_FALSE(answer.isComplete());
    EXPECT_EQ(await(answer), "text");

    answer.setResponseDelay(1000);
    EXPECT_EQ(countLogged("cannot set responseDelay"), 1);
}

TEST_F(RequestTest, AJsonFileIsTakenAsItIsEvenWithAnErrorMember)
{
    const auto answer = KivJSONRequest::call("https://bucket/thing", {}, KivJSONRequest::GET);
    EXPECT_EQ(log.back(), "[Info][KivSdk] - KivURLRequest -     SEND - https://bucket/thing");
    respond(R"({"error":"only data"})");
    EXPECT_EQ(textAt(await(answer), "error"), "only data");
}

}
}
