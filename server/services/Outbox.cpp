/*
 * Writes mails as files and keeps a table of who was sent one and when. The table serves two ends:
 * `send` counts its recent rows to limit each recipient, and its row numbers name the files,
 * through which `mailsTo` finds the texts again.
 */
#include "server/services/Outbox.h"

#include "base/Text.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace ombrix::server {

namespace {

constexpr int MOST_MAILS_PER_PERIOD = 10;
constexpr double PERIOD_SECONDS = 3600;

constexpr std::string_view MAIL_FORMAT = "From: Ombrix <hello@ombrix.invalid>\r\n"
                                         "To: {}\r\n"
                                         "Subject: {}\r\n"
                                         "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n"
                                         "MIME-Version: 1.0\r\n"
                                         "Content-Type: text/plain; charset=utf-8\r\n"
                                         "\r\n"
                                         "{}";

}

Outbox::Outbox(Core& core)
    : _core(core)
{
    core.db().migrate("outbox", { R"(
        CREATE TABLE mails (number INTEGER PRIMARY KEY, recipient TEXT NOT NULL, sent_at REAL NOT NULL);
        CREATE INDEX mails_by_recipient ON mails (recipient))" });
}

void Outbox::send(const Mail& mail)
{
    const double now = _core.now();
    // The hour slides with the clock: at 10000 seconds, mails sent after 6400 count. Nine of them
    // allow a tenth; ten refuse the next.
    const int recent = _core.db().get<int>(
        "SELECT count(*) FROM mails WHERE recipient = ? AND sent_at > ?", mail.to, now - PERIOD_SECONDS);
    require(recent < MOST_MAILS_PER_PERIOD, errors::TOO_MANY_EMAILS);

    const auto path = fileOf(_core.db().get<std::int64_t>(
        "INSERT INTO mails (recipient, sent_at) VALUES (?, ?) RETURNING number", mail.to, now));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Mail lines end in CRLF, so the body should come with bare "\n": an existing "\r\n" would
    // turn into "\r\r\n". `gmtime` matches the fixed "+0000" in the header.
    file << fmt::format(MAIL_FORMAT, mail.to, mail.subject, fmt::gmtime(static_cast<std::time_t>(now)),
        replaceAll(mail.body, "\n", "\r\n"));
    // Flushing brings out a write error here, where it can still be reported. A file that failed
    // to open also ends up here, as its stream stays failed.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> Outbox::mailsTo(std::string_view address) const
{
    std::vector<std::string> mails;
    for (auto number :
        _core.db().all<std::int64_t>("SELECT number FROM mails WHERE recipient = ? ORDER BY number", address))
        mails.push_back((std::ostringstream() << std::ifstream(fileOf(number), std::ios::binary).rdbuf()).str());
    return mails;
}

std::filesystem::path Outbox::fileOf(std::int64_t mailNumber) const
{
    // Padded to six digits, so mail 42 is "000042.eml"; larger numbers simply grow longer.
    return _core.options().dataDirectory / "outbox" / fmt::format("{:06}.eml", mailNumber);
}

}
