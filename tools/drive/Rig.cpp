/*
 * Keeps one app alive inside a Scope. restart() ends the old Scope and fills a new one with clock,
 * chance, server link and phone before it launches the app, while the server, the calendar, the
 * launch count and the network's state outlive it in the Rig. pass() runs the event loop and turns
 * an error that the app left uncaught into an exception. saveState() writes calendar and count to
 * the data folder, where the next Rig finds them.
 */
#include "drive/Rig.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/qt/QtApplication.h"
#include "server/services/PubSub.h"

#include <QEventLoop>
#include <QTemporaryDir>

namespace ombrix::drive {

namespace {

/// Wednesday 10 June 2026, noon UTC: a run without a data folder replays exactly.
constexpr double SCRATCH_START_TIME = 1'781'092'800'000;

// Waits in real time with Qt's own loop running, so that sockets can deliver what a real server
// sends.
void serveSockets(double milliseconds)
{
    ensureQtApplication();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

}

Rig::ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all() reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Rig::Rig(PhoneOptions options, std::uint64_t seed, AppMain appMain)
    : _options(std::move(options))
    , _seed(seed)
    , _appMain(std::move(appMain))
{
    const bool isScratch = _options.dataDirectory.empty();
    if (isScratch) {
        QTemporaryDir folder;
        if (!folder.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        // The QTemporaryDir dies at the end of this block and would take the folder with it. From
        // here on _scratch owns the folder.
        folder.setAutoRemove(false);
        _options.dataDirectory = _scratch.path = folder.path().toStdString();
    }

    const Json state = parseJson(files::read(stateFile()).value_or("")).value_or(Json());
    const bool hasOwnServer = _options.server.empty();
    // The fixed start needs both a scratch folder and a server in this process. Otherwise the
    // later of the real time and the saved one counts: a folder whose calendar was moved a week
    // ahead goes on from there.
    _calendarTime
        = isScratch && hasOwnServer ? SCRATCH_START_TIME : std::max(SystemClock().now(), numberAt(state, "time"));
    _launchCount = intAt(state, "launches");

    if (hasOwnServer) {
        _backend.emplace(server::Options {
            .dataDirectory = _options.serverDirectory(),
            .passwordCost = server::CHEAPEST_PASSWORD_COST,
            .syncsToDisk = false,
        });
    }
    restart();
}

Rig::~Rig()
{
    // Members are destroyed after this body, so the Scope and its clock can still be read.
    saveState();
}

void Rig::end()
{
    saveState();
    _scope.reset();
}

void Rig::restart(std::optional<std::string> profile)
{
    // Must come first: it stores the old clock's time in _calendarTime, from which the new clock
    // starts.
    end();
    _options.profile = profile.value_or(_options.profile);
    auto& scope = _scope.emplace();
    scope.install<VirtualClock>(_calendarTime);
    // The shift keeps seed and launch apart. In a plain sum, seed 1 at launch 2 and seed 2 at
    // launch 1 would both give 3 and play alike.
    scope.install<Random>((_seed << 32) + static_cast<std::uint64_t>(++_launchCount));
    if (_backend)
        _backend->connect(scope);

    auto& phone = scope.install<Phone>(_options);
    // A new phone takes over the outage that was in force before the restart.
    setOnline(_isOnline);
    HttpTransport::instance().requestSent.add(this, &Rig::noteRequest);
    EventLoop::instance().uncaughtError.add(
        this, [this](const std::string& message) { _uncaughtError = _uncaughtError.value_or(message); });
    phone.launch(_appMain);
    pass(FRAME_TIME);
}

void Rig::pass(double milliseconds)
{
    do {
        // The server in this process needs no real waiting, so the whole time goes in one step.
        // With a real server 50 ms are split into 17, 17 and 16, each first waited out on the
        // sockets and then played on the virtual clock.
        const double step = _backend ? milliseconds : std::min(milliseconds, FRAME_TIME);
        if (!_backend)
            serveSockets(step);
        EventLoop::instance().runUntil([this] { return _uncaughtError.has_value(); }, step);
        // Takes the message out before throwing, so the next pass() does not report it again.
        if (const auto message = std::exchange(_uncaughtError, std::nullopt))
            throw std::runtime_error("uncaught error: " + *message);
        milliseconds -= step;
    } while (milliseconds > 0);
}

void Rig::setOnline(bool isOnline)
{
    // The device tells of a network that has returned, so the server must be reachable by then.
    _isOnline = isOnline;
    if (_backend)
        _backend->setReachable(isOnline);
    Hand::setOnline(isOnline);
}

void Rig::saveState()
{
    // Without a Scope there is no clock to read. So the first restart(), and one after end(), keep
    // the calendar as it stands.
    if (!_scope)
        return;
    _calendarTime = Clock::instance().now();
    std::ignore = files::write(stateFile(), toJsonText({ { "time", _calendarTime }, { "launches", _launchCount } }));
}

void Rig::noteRequest(const HttpRequest& request)
{
    if (Url::parse(request.url).value_or(Url()).path != server::PubSub::POLL_PATH)
        _requests.push_back(request);
}

}
