/*
 * Starts the installed server as a child process, learns its address from the first line it
 * prints, and sends it requests with OpenSSL, each over a connection of its own. Encrypted and
 * plain requests differ only in the connection that they hand to the shared exchange.
 */
#include "ServerProcess.h"

#include "base/Installation.h"
#include "base/Text.h"
#include "base/Url.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <array>
#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ombrix {

namespace {

using Connection = std::unique_ptr<BIO, decltype(&BIO_free_all)>;

// A failed connection or an incomplete head gives an empty answer, not an exception. For TLS,
// connecting includes the handshake, so a certificate that is not accepted ends the same way.
ServerProcess::Answer converse(
    Connection connection, const std::string& host, std::string_view target, std::string_view body)
{
    // "Connection: close" has the server end the stream after its answer, so reading to the end
    // yields the whole body.
    const std::string request
        = fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
            body.empty() ? "GET" : "POST", target, host, body.size(), body);
    BIO_set_conn_hostname(connection.get(), host.c_str());
    BIO_set_conn_ip_family(connection.get(), BIO_FAMILY_IPV4);
    BIO_set_conn_mode(connection.get(), BIO_SOCK_NODELAY);
    if (BIO_do_connect(connection.get()) <= 0 || BIO_puts(connection.get(), request.c_str()) <= 0)
        return {};

    std::string text;
    std::array<char, 16384> chunk;
    for (std::size_t size = 0; BIO_read_ex(connection.get(), chunk.data(), chunk.size(), &size);)
        text.append(chunk.data(), size);

    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    const std::size_t headSize = text.find(END_OF_HEAD);
    if (headSize == std::string::npos)
        return {};
    // From "HTTP/1.1 200 OK" this takes " 200 OK", and stoi skips the space and stops after 200.
    return { std::stoi(text.substr(text.find(' '))), text.substr(headSize + END_OF_HEAD.size()) };
}

}

ServerProcess::ServerProcess(const std::filesystem::path& data, std::vector<std::string> options)
    : _certificate(data / "certificate.pem")
{
    // Writing to a server that has just been killed must fail as an error and not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    // Port 0 lets the system pick a free port, so several servers can run at once.
    options.insert(options.begin(), { installationDirectory() / "bin/ombrix-server", "--data", data, "--port", "0" });
    // These point into the strings of options, which must not change before execv.
    std::vector<char*> arguments;
    for (std::string& option : options)
        arguments.push_back(option.data());
    arguments.push_back(nullptr);

    std::array<int, 2> output {};
    // Closes the pipe's own descriptors when the server is executed. The copy that dup2 makes
    // stays open as its standard output.
    if (pipe2(output.data(), O_CLOEXEC) != 0 || (_id = fork()) < 0)
        throw std::system_error(errno, std::generic_category());
    if (_id == 0) {
        // Ends the server if the tests die before they can stop it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }

    // While this end stayed open, the loop below would never see the end of output from a server
    // that failed.
    close(output[1]);
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';)
        line += c;
    close(output[0]);
    if (line.empty()) {
        // The destructor does not run when a constructor throws, so the child is ended and reaped
        // here.
        stop(SIGKILL);
        throw std::runtime_error("The server did not start");
    }
    _host = split(line, "https://").back();
}

ServerProcess::~ServerProcess()
{
    if (_id != 0)
        stop(SIGKILL);
}

int ServerProcess::stop(int signal)
{
    int status = 0;
    kill(_id, signal);
    // Clears the id so that the destructor does nothing more. Call this once only, as kill with id
    // 0 signals the caller's whole process group.
    waitpid(std::exchange(_id, 0), &status, 0);
    // The raw wait status: 0 after a normal exit with code 0, and the signal's number after a
    // plain kill.
    return status;
}

ServerProcess::Answer ServerProcess::https(std::string_view target, std::string_view body) const
{
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // The server signs for itself, so its own certificate is what it is checked against.
    SSL_CTX_load_verify_file(tls.get(), _certificate.c_str());
    SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
    X509_VERIFY_PARAM_set1_host(SSL_CTX_get0_param(tls.get()), "localhost", 0);
    return converse({ BIO_new_ssl_connect(tls.get()), BIO_free_all }, _host, target, body);
}

ServerProcess::Answer ServerProcess::http(std::string_view target) const
{
    return converse({ BIO_new(BIO_s_connect()), BIO_free_all }, _host, target, "");
}

Json ServerProcess::call(std::string_view path, const Json& fields) const
{
    FormFields form;
    for (const auto& [name, value] : entries(fields))
        form.emplace_back(name, toText(value));
    // Ignores the status, and gives null for a body that is not JSON or for no answer at all.
    return parseJson(https("/api" + std::string(path), encodeForm(form)).body).value_or(Json());
}

}
