#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "platform/Files.h"
#include "platform/QtHttpTransport.h"
#include "platform/Settings.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtEventPump.h"
#include "support/FakeNatives.h"
#include "support/PlatformTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>

#include <fmt/format.h>

namespace ombrix {
namespace {

namespace fs = std::filesystem;

using testing::SizeIs;

/// Only a test that is about to fail waits this long.
constexpr int PATIENCE = 60'000;

/// Listens on loopback with a fresh certificate. It collects whole requests, and the test writes the answers.
class TlsServer {
public:
    struct Request {
        QSslSocket* socket;
        std::string text;
    };

    explicit TlsServer(const fs::path& certificateFile)
    {
        const auto keyFile = certificateFile.string() + ".key";
        QProcess openssl;
        openssl.startCommand(QString::fromStdString(fmt::format(
            R"(openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=localhost )"
            R"(-addext subjectAltName=IP:127.0.0.1 -out "{}" -keyout "{}")",
            certificateFile.string(), keyFile)));
        openssl.waitForFinished(PATIENCE);

        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(files::read(certificateFile).value())));
        tls.setPrivateKey(QSslKey(QByteArray::fromStdString(files::read(keyFile).value()), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        _server.setSslConfiguration(tls);
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QSslServer::pendingConnectionAvailable, [this] {
            auto* socket = static_cast<QSslSocket*>(_server.nextPendingConnection());
            QObject::connect(socket, &QSslSocket::readyRead, [this, socket] { collect(socket); });
            collect(socket);
        });
    }

    std::string origin() const { return fmt::format("https://127.0.0.1:{}", _server.serverPort()); }

    std::vector<Request> requests;

private:
    void collect(QSslSocket* socket)
    {
        const auto received = socket->peek(socket->bytesAvailable());
        const auto headEnd = received.indexOf("\r\n\r\n");
        const auto length = QRegularExpression("(?i)content-length: (\\d+)").match(received).captured(1).toInt();
        if (headEnd >= 0 && received.size() >= headEnd + 4 + length)
            requests.push_back({ socket, socket->readAll().toStdString() });
    }

    QSslServer _server;
};

/// The request stack over Qt and TLS. The app's clock stays virtual, so no time-out depends on the machine's speed.
class RealSocketTest : public PlatformTest {
protected:
    void SetUp() override
    {
        ensureQtApplication();
        PlatformTest::SetUp();
        const auto certificate = directory.path() / "server.pem";
        server.emplace(certificate);
        Settings::instance().set("server", server->origin());
        Settings::instance().set("trustedCertificate", certificate.string());
        Scope::current().install<QtHttpTransport>();
        await(Kiv::config({ .environment = Kiv::ENVIRONMENT_PROD, .natives = FakeNatives().services() }));

        // The library reports its start to the server, which no test here is about.
        answer(nextRequest(), "{}");
        pumpUntil([this] { return countLogged("RESPONSE") > 0; });
        server->requests.clear();
        _taken = 0;
    }

    static void pumpUntil(const std::function<bool()>& condition)
    {
        if (!QtEventPump::instance().runUntil(condition, PATIENCE))
            throw std::runtime_error("Waited in vain");
    }

    static Future<Json> ended(const Future<Json>& future)
    {
        pumpUntil([&] { return future.isComplete(); });
        return future;
    }

    QSslSocket& nextRequest()
    {
        pumpUntil([this] { return server->requests.size() > _taken; });
        return *server->requests[_taken++].socket;
    }

    /// Writes an answer but for its last `heldBack` bytes.
    static void answer(QSslSocket& socket, std::string_view body, int status = 200, std::size_t heldBack = 0)
    {
        socket.write(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
            body.substr(0, body.size() - heldBack))
                         .c_str());
    }

    std::optional<TlsServer> server;

private:
    std::size_t _taken = 0;
};

TEST_F(RealSocketTest, OneDroppedConnectionIsResentUnnoticed)
{
    const auto result = KivSDKRequest::call("/thing", { { "sum", "1+1" } });
    nextRequest().abort();
    answer(nextRequest(), "7");

    EXPECT_EQ(await(ended(result)), 7);
    EXPECT_THAT(server->requests.back().text, testing::StartsWith("POST /api/thing "));
    EXPECT_THAT(server->requests.back().text, testing::EndsWith("\r\n\r\nsum=1%2B1&apiVersion=1.4.0"));
}

TEST_F(RealSocketTest, TwoDroppedConnectionsFailAndNothingIsPostedAThirdTime)
{
    const auto result = KivSDKRequest::call("/thing");
    nextRequest().abort();
    nextRequest().disconnectFromHost();

    EXPECT_EQ(awaitError(ended(result)), "ioError");
    EXPECT_THAT(server->requests, SizeIs(2));
}

TEST_F(RealSocketTest, LongPostsArriveWholeOverAConnectionThatStaysOpen)
{
    std::set<QSslSocket*> connections;
    for (const char letter : { 'a', 'b', 'c' }) {
        const std::string text(100'000, letter);
        const auto result = KivSDKRequest::call("/thing", { { "text", text } });
        auto& socket = nextRequest();
        connections.insert(&socket);
        answer(socket, "7");
        await(ended(result));
        EXPECT_TRUE(server->requests.back().text.ends_with("text=" + text + "&apiVersion=1.4.0"));
    }
    EXPECT_THAT(connections, SizeIs(1));
    EXPECT_EQ(countLogged("IOERROR"), 0);
}

TEST_F(RealSocketTest, ADropWhileOfflineIsNotResent)
{
    const auto result = KivSDKRequest::call("/thing");
    auto& socket = nextRequest();
    Device::instance().setOnline(false);
    socket.abort();

    EXPECT_EQ(awaitError(ended(result)), "NOT_CONNECTED_ERROR");
    EXPECT_THAT(server->requests, SizeIs(1));
}

TEST_F(RealSocketTest, AnUntrustedServerAndALocalFileAreRefused)
{
    TlsServer impostor(directory.path() / "impostor.pem");
    EXPECT_EQ(awaitError(ended(KivURLRequest::call(impostor.origin()))), "ioError");
    EXPECT_EQ(countLogged(fmt::format("id: {}", static_cast<int>(HttpFailure::Certificate))), 2);
    EXPECT_THAT(impostor.requests, SizeIs(0));

    const auto file = "file://" + (directory.path() / "impostor.pem").string();
    EXPECT_EQ(awaitError(ended(KivURLRequest::call(file, {}, "GET"))), "ioError");
}

TEST_F(RealSocketTest, TextSplitInsideACharacterArrivesWhole)
{
    const std::string body = R"("日本語")";
    const auto result = KivSDKRequest::call("/thing");
    auto& socket = nextRequest();
    answer(socket, body, 200, 3);
    pumpUntil([&] { return result.progress() > 0; });
    socket.write(body.substr(body.size() - 3).c_str());

    EXPECT_EQ(await(ended(result)), "日本語");
}

TEST_F(RealSocketTest, AFailureStatusAndACutAnswerAreTransportFailures)
{
    const auto refused = KivSDKRequest::call("/thing");
    answer(nextRequest(), "UnexpectedError", 500);
    answer(nextRequest(), "{}", 404);
    EXPECT_EQ(awaitError(ended(refused)), "ioError");

    const auto cut = KivSDKRequest::call("/thing");
    auto& socket = nextRequest();
    answer(socket, "123", 200, 1);
    socket.disconnectFromHost();
    EXPECT_EQ(awaitError(ended(cut)), "ioError");
}

TEST_F(RealSocketTest, ParkedPollsHoldNothingUpAndEndAtTheirOwnIdleTimeOut)
{
    std::vector<QSslSocket*> parked;
    for (const double idleTimeout : { 1e3, 1e6, 1e6, 1e6, 1e6, 1e6, 1e6 }) {
        HttpTransport::instance().send({ .url = server->origin() + "/poll", .idleTimeout = idleTimeout });
        parked.push_back(&nextRequest());
    }

    const auto result = KivSDKRequest::call("/thing");
    answer(nextRequest(), "7");
    EXPECT_EQ(await(ended(result)), 7);

    wait(1e3);
    pumpUntil([&] { return parked.front()->state() == QSslSocket::UnconnectedState; });
    EXPECT_EQ(parked.back()->state(), QSslSocket::ConnectedState);
}

}
}
