#include "server/Server.h"
#include "server/shell/HttpServer.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>

using namespace ombrix;
using namespace ombrix::server;

namespace {

struct CommandLine {
    std::string data;
    std::uint16_t port = 47443;
    std::string listen = "127.0.0.1";
    std::string host = "localhost";
    std::string bucket = Options().bucketDirectory;
    bool opensSocialLogIn = false;
};

void report(std::string_view problem)
{
    std::cerr << "ombrix-server: " << problem << '\n';
}

std::string checkHost(const std::string& host)
{
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    return !host.empty() && std::ranges::all_of(host, isAllowed) ? "" : "not a host name or an IPv4 address";
}

/// The lock ends with the process, however that ends. `./run` looks at it to see whether a server is up.
void lockForGood(const std::filesystem::path& directory)
{
    if (flock(open(directory.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(fmt::format("another server is using {}", directory.string()));
}

void run(const CommandLine& line)
{
    HttpServer http(line.listen, line.port);
    Server server({
        .dataDirectory = line.data,
        .bucketDirectory = line.bucket,
        .clock
        = [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); },
        .host = fmt::format("{}:{}", line.host, http.port()),
        .browserOrigin = http.listensOnLoopback() ? fmt::format("http://localhost:{}", http.port()) : "",
        .opensSocialLogIn = line.opensSocialLogIn,
        .logFault = report,
    });
    lockForGood(line.data);
    const Certificate certificate = Certificate::keptIn(line.data, line.host);

    std::cout << "Listening on " << server.core.options().origin() << std::endl;
    http.serve(server.core, certificate);
}

}

int main(int argc, char** argv)
{
    CommandLine line;
    CLI::App app("The back-ends of Ombrix, for one machine or one home network.");
    app.option_defaults()->always_capture_default();
    app.add_option("--data", line.data, "Folder of the database, the certificate and the mail outbox")->required();
    app.add_option("--port", line.port, "Port to listen on; 0 picks a free one");
    app.add_option("--listen", line.listen, "Address to listen on; 0.0.0.0 opens the server to the network");
    app.add_option("--host", line.host, "Name or address by which players reach this machine")->check(checkHost);
    app.add_option("--bucket", line.bucket, "Folder of the baked catalogue")->check(CLI::ExistingDirectory);
    app.add_flag("--open-social-log-in", line.opensSocialLogIn,
        "Let other machines pick a social identity, which takes no password");

    // The server outlives whoever started it and read its output.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        app.parse(argc, argv);
        run(line);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& problem) {
        report(problem.what());
        return EXIT_FAILURE;
    }
}
