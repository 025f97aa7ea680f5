#pragma once

#include "base/Scope.h"
#include "base/Signal.h"
#include "platform/AppDescriptor.h"

namespace ombrix {

using LaunchArguments = std::vector<std::string>;

/// The running app as the phone sees it. It starts in the foreground. Errors that nothing catches arrive at
/// EventLoop::uncaughtError.
class Application : public Singleton<Application> {
public:
    struct LoadProgress {
        double bytesLoaded = 1;
        double bytesTotal = 1;
    };

    explicit Application(AppDescriptor descriptor = AppDescriptor::of("free", "prod"));

    const AppDescriptor& descriptor() const { return _descriptor; }

    /// Complete from the start, unless the host says otherwise.
    LoadProgress loadProgress() const { return _loadProgress; }

    bool isActive() const { return _isActive; }

    /// The app has come back to the foreground.
    Signal<> activated;
    Signal<> deactivated;

    /// Listens, as with Signal::add(), for the launch and each later opening of the app. An invoke that nobody was
    /// there to hear, such as the launch's, follows on a later turn.
    template<std::derived_from<Owner> Self, class Function>
    void onInvoke(Self* owner, Function function)
    {
        _invoked.add(owner, std::move(function));
        deliverInvokesLater();
    }

    // For the host.

    void setLoadProgress(LoadProgress progress) { _loadProgress = progress; }
    void setActive(bool isActive);
    void invoke(LaunchArguments arguments = {});

private:
    void deliverInvokesLater();
    void deliverInvokes();

    AppDescriptor _descriptor;
    LoadProgress _loadProgress;
    bool _isActive = true;
    Signal<LaunchArguments> _invoked;
    std::vector<LaunchArguments> _waitingInvokes;
};

}
