/*
 * Turns the host's calls into events: a change of foreground state is dispatched at once as a
 * turn, while invokes queue until a later turn finds a listener.
 */
#include "platform/Application.h"

#include "platform/Timer.h"

namespace ombrix {

Application::Application(AppDescriptor descriptor)
    : _descriptor(std::move(descriptor))
{
}

void Application::setActive(bool isActive)
{
    if (std::exchange(_isActive, isActive) != isActive)
        EventLoop::instance().runTurn([&] { (isActive ? activated : deactivated).dispatch(); });
}

void Application::invoke(LaunchArguments arguments)
{
    _waitingInvokes.push_back(std::move(arguments));
    deliverInvokesLater();
}

void Application::deliverInvokesLater()
{
    callLater(this, 0, &Application::deliverInvokes);
}

void Application::deliverInvokes()
{
    if (!_invoked.hasListeners())
        return;
    // The queue is emptied first, so an invoke made by a listener joins a fresh one.
    for (auto& arguments : std::exchange(_waitingInvokes, {}))
        _invoked.dispatch(std::move(arguments));
}

}
