#pragma once

#include "drive/Hand.h"
#include "loopback/LocalBackend.h"
#include "phone/Phone.h"
#include "platform/Http.h"

namespace ombrix::drive {

/// The phone under the driver's hands: no window, virtual time, seeded chance, and the server's core in the same
/// process unless the options name a server. Without a data folder it works in one that it removes afterwards.
class Rig : public Owner, public Hand {
public:
    Rig(PhoneOptions options, std::uint64_t seed, AppMain appMain);
    ~Rig() override;

    /// Ends the app and launches it again, as the same player or on another's phone.
    void restart(std::optional<std::string> profile = std::nullopt);
    /// Ends the app, as a phone would kill it; restart() launches it again.
    void end();

    /// With a server of its own, time passes at once; with a real one, at the real pace. Throws what the app left
    /// uncaught.
    void pass(double milliseconds) override;

    /// The server in this process; null when the options name another.
    LocalBackend* backend() { return _backend ? &*_backend : nullptr; }

    void setOnline(bool isOnline) override;

    /// Those since the last call, without the long-polls.
    std::vector<HttpRequest> takeRequests() { return std::exchange(_requests, {}); }

private:
    /// Removes its folder, if it has made one, after everything else has closed its files.
    struct ScratchFolder {
        ~ScratchFolder();
        std::filesystem::path path;
    };

    std::filesystem::path stateFile() const { return _options.dataDirectory / "driver.json"; }
    void saveState();
    void noteRequest(const HttpRequest& request);

    ScratchFolder _scratch;
    PhoneOptions _options;
    std::uint64_t _seed;
    AppMain _appMain;

    // Kept with the data folder, so that its calendar never runs backwards and no launch repeats another's chance.
    double _calendarTime = 0;
    int _launchCount = 0;

    bool _isOnline = true;
    std::vector<HttpRequest> _requests;
    std::optional<std::string> _uncaughtError;
    std::optional<LocalBackend> _backend;
    std::optional<Scope> _scope;
};

}
