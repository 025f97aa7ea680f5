/*
 * Runs the real server program as a child process and talks to it over the network, to check what
 * cannot be seen inside one process: files, certificates, sockets, signals and sudden death. Each
 * test starts its server on a data folder inside its own temporary directory. Two tests use a
 * second thread, one to leave a poll waiting and one to keep writing while the server is killed.
 */
#include "ServerProcess.h"
#include "base/Text.h"
#include "base/Url.h"
#include "server/people/Users.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <future>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ombrix {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ProgramTest : public testing::Test {
protected:
    static Json signUp(const ServerProcess& server)
    {
        return server.call("/user/account/create", { { "email", "ada@example.com" } });
    }

    // Declared before the path that is derived from it, since members are initialised in this
    // order. A server that is local to a test ends before the directory goes.
    TemporaryDirectory directory;
    const std::filesystem::path data = directory.path() / "server";
};

TEST_F(ProgramTest, EveryFileAndPhotoOfTheCatalogueLoadsOverHttps)
{
    ServerProcess server(data);
    // A wrong status is noted but does not stop the test, so one run can report several missing
    // files.
    const auto load = [&](const std::string& target) {
        const auto answer = server.https(target);
        EXPECT_EQ(answer.status, 200) << target;
        return answer.body;
    };
    const auto loadData = [&](const std::string& name) { return Json::parse(load("/quizData/" + name + ".json")); };

    // Merges the photo lists of all destinations into one object keyed by photo id, because a
    // category may name photos from any of them.
    Json photos = Json::object();
    for (const Json& destination : loadData("destinations"))
        photos.update(loadData("images-" + textAt(destination, "id")));

    // A set, so a file used by several categories is loaded once.
    std::set<std::string> addresses;
    for (const Json& category : loadData("categories")) {
        for (const char* pool : { "rightImages", "wrongImages" }) {
            for (const std::string& photoId : toTexts(category.at(pool))) {
                for (const Json& file : photos.at(photoId).at("files"))
                    addresses.insert(textAt(file, "src"));
            }
        }
    }
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        ASSERT_THAT(address, StartsWith(server.origin()));
        const std::string bytes = load(address.substr(server.origin().size()));
        // A JPEG starts with the bytes FF D8 and ends with FF D9, so a file that was cut short
        // fails as well.
        EXPECT_TRUE(bytes.starts_with("\xFF\xD8") && bytes.ends_with("\xFF\xD9")) << address << " is no whole JPEG";
    }

    loadData("interstitialData-v2");
    load("/static/website/raw-terms.html");
    load("/static/website/raw-privacy.html");
    for (const auto* link : { "/play", "/support", "/store/ios/app/id500000001",
             "/store/android/store/apps/details?id=com.kiv.ombrix", "/social/page/2000000000000001" })
        EXPECT_THAT(load(link), HasSubstr("<title>Ombrix</title>")) << link;
    load(Url::parse(textAt(signUp(server), "pictureUrl")).value().path);
    // Zero means that the server left by itself with exit code 0, and was not ended by the signal.
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST_F(ProgramTest, NoPathLeavesTheBucket)
{
    const auto bucket = directory.path() / "bucket";
    // Its path begins with the whole path of the bucket, so a check that merely compared the
    // beginnings of the two texts would let it through.
    const auto secret = directory.path() / "bucket-secret.json";
    std::filesystem::create_directories(bucket / "static/folder.json");
    std::ofstream(bucket / "static/open.json") << "{}";
    std::ofstream(secret) << "{}";
    std::filesystem::create_symlink(secret, bucket / "static/link.json");
    const ServerProcess server(data, { "--bucket", bucket });

    // Shows that the bucket is being served, without which the 404s below would prove nothing.
    EXPECT_EQ(server.https("/static/open.json").status, 200);
    // Steps upwards, plain and percent-encoded, an absolute path, a link that leads outside, a
    // folder named like a file, an encoded zero byte, an empty name, and a name longer than a file
    // system takes. All must look like a file that is not there.
    for (const std::string& path : std::vector<std::string> { "../../bucket-secret.json",
             "%2e%2e/%2E%2E/bucket-secret.json", "..%2f..%2fbucket-secret.json", secret, "link.json", "folder.json",
             "open.json%00.png", "", std::string(5000, 'a') + ".json" })
        EXPECT_EQ(server.https("/static/" + path).status, 404) << path;
}

TEST_F(ProgramTest, PlainHttpServesPagesButNoCallsAndBigBodiesAreCutOff)
{
    const ServerProcess server(data);
    EXPECT_EQ(server.http("/static/website/raw-terms.html").status, 200);
    EXPECT_EQ(server.http("/api/time/get").status, 404);
    // "%61" is an encoded "a", so this is the same path as above in another spelling.
    EXPECT_EQ(server.http("/%61pi/time/get").status, 404);
    // Status 0 stands for a connection that ended without a whole response head.
    EXPECT_EQ(server.http("not a target").status, 0);
    // One byte more than the largest body allowed. The next request shows that the server carries
    // on.
    EXPECT_EQ(server.https("/api/time/get", std::string(server::Core::LARGEST_BODY + 1, 'a')).status, 0);
    EXPECT_EQ(server.https("/api/time/get").status, 200);
}

TEST_F(ProgramTest, AParkedPollHoldsNobodyUpAndHearsOfAPurchase)
{
    ServerProcess server(data);
    const Json token = signUp(server).at("authToken");
    server.call("/client/init", { { "authToken", token }, { "appBuildKind", "premium_prod" }, { "fields", "[]" } });
    const Json channel = server.call("/realtime/subscribe", { { "authToken", token } }).at("channel");
    // Sent without a cursor the first time, to learn the present position. The second poll starts
    // from there and so hears only what happens afterwards.
    const auto poll = [&](FormFields fields) {
        fields.emplace_back("subscribeKey", textAt(channel, "subscribeKey"));
        fields.emplace_back("channels", toJsonText(channel.at("channelNames")));
        return server.https("/pubsub/poll", encodeForm(fields)).body;
    };
    const std::string cursor = textAt(Json::parse(poll({})), "cursor");

    // Waits on its own thread, while the call below has to be answered in the meantime.
    auto heard = std::async(std::launch::async, poll, FormFields { { "cursor", cursor } });
    server.call("/time/get", { { "authToken", token } });
    server.call("/shop/purchase",
        { { "authToken", token }, { "store", "Local" }, { "receipt", { { "storeId", "signup.premium" } } } });
    EXPECT_THAT(heard.get(), HasSubstr(R"("coins":300)"));
    EXPECT_EQ(server.stop(SIGINT), 0);
}

/// A connection from another address of this machine that has begun a request and goes no further.
class SlowConnection {
public:
    SlowConnection(const std::string& fromAddress, std::uint16_t toPort)
        : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port is left at zero, so bind lets the system choose one and fixes only the address
        // that the connection comes from.
        sockaddr_in address { .sin_family = AF_INET };
        inet_pton(AF_INET, fromAddress.c_str(), &address.sin_addr);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category());
        address.sin_port = htons(toPort);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category());
        // The empty line that would end the head is missing, so the server has to wait for more.
        constexpr std::string_view BEGINNING = "POST /api/time/get HTTP/1.1\r\nHost: localhost\r\n";
        // The server may have closed the connection already. The flag turns that into an error,
        // which is ignored here, where a SIGPIPE could end the test.
        send(_socket, BEGINNING.data(), BEGINNING.size(), MSG_NOSIGNAL);
    }
    // A copy would close the same socket a second time.
    SlowConnection(const SlowConnection&) = delete;
    ~SlowConnection() { close(_socket); }

    bool isClosedByServer() const
    {
        char byte = 0;
        // Looks without waiting. Zero bytes mean an orderly close, and "would block" means open
        // but silent. Any other error, such as a reset, counts as closed.
        const auto received = recv(_socket, &byte, 1, MSG_DONTWAIT);
        return received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int _socket;
};

TEST_F(ProgramTest, SlowConnectionsFromOneAddressKeepNobodyElseWaiting)
{
    constexpr int SLOW_COUNT = 900;
    constexpr int SHARE_OF_AN_ADDRESS = 64;
    const ServerProcess server(data);
    const auto port = static_cast<std::uint16_t>(std::stoi(split(server.origin(), ":").back()));
    std::vector<std::unique_ptr<SlowConnection>> slow;
    for (int i = 0; i < SLOW_COUNT; ++i)
        slow.push_back(std::make_unique<SlowConnection>("127.0.0.2", port));

    // Comes from another address than the slow ones, so their share must not count against it.
    EXPECT_EQ(server.https("/api/time/get").status, 200);
    // Of 900 connections at most 64 may stay open, so at least 836 must be closed.
    EXPECT_GE(std::ranges::count_if(slow, [](const auto& connection) { return connection->isClosedByServer(); }),
        SLOW_COUNT - SHARE_OF_AN_ADDRESS)
        << "connections beyond an address's share are closed at once";
}

TEST_F(ProgramTest, EverythingAnsweredSurvivesSigkillAmidWrites)
{
    constexpr int MOVES_BEFORE_KILL = 20;
    ServerProcess doomed(data);
    const Json me = signUp(doomed);
    const Json token = me.at("authToken");
    const std::string contact = textAt(
        doomed.call("/user/" + server::BOT_IDS.front().text() + "/get", { { "authToken", token } }), "contactId");
    // Compared after the restart, which must keep the certificate and not issue a new one.
    const auto issuedAt = std::filesystem::last_write_time(data / "certificate.pem");

    std::promise<void> underWay;
    auto writer = std::async(std::launch::async, [&] {
        // Each move adds a key of its own, such as "move7", so one look at the game later shows
        // which moves were kept.
        for (int moves = 0;; ++moves) {
            const Json answer = doomed.call("/game/update",
                { { "authToken", token }, { "connectionId", contact }, { "state", "turn_" + textAt(me, "userId") },
                    { "data", { { "createdAt", moves }, { "move" + std::to_string(moves), true } } } });
            // A call that gets no usable answer returns null, which has no "update". That is how
            // the writer learns of the kill.
            const bool hasEnded = !hasMember(answer, "update");
            // Sets the promise exactly once: after the twentieth further move, or sooner if the
            // writing fails early, since the other thread would otherwise wait for ever.
            if (moves == MOVES_BEFORE_KILL || (hasEnded && moves < MOVES_BEFORE_KILL))
                underWay.set_value();
            if (hasEnded)
                return moves;
        }
    });
    underWay.get_future().wait();
    // The writer is still calling. Stopping changes only the process id, which calls do not read.
    doomed.stop(SIGKILL);
    // If move 57 is the first without an answer, this is 57 and moves 0 to 56 must be there. Move
    // 57 itself may have been saved or not, and is not checked.
    const int answered = writer.get();
    ASSERT_GE(answered, MOVES_BEFORE_KILL);

    const ServerProcess restarted(data);
    const Json list = restarted.call("/game/list", { { "authToken", token } });
    for (int move = 0; move < answered; ++move)
        EXPECT_EQ(member(list, "update", "game", contact, "data", "move" + std::to_string(move)), true) << move;
    EXPECT_EQ(std::filesystem::last_write_time(data / "certificate.pem"), issuedAt);
    // The second server prints no address, which makes the constructor throw.
    EXPECT_ANY_THROW(ServerProcess { data }) << "two servers must not share a folder";
}

}
}
