#pragma once

#include "base/Owner.h"

#include <functional>

namespace ombrix {

/// Catches Android's back key for whatever holds it as a member. One listener hears each press: that of the highest
/// priority, and among equals the one that began to listen last.
class HardwareBackButtonUtil : public Owner {
public:
    static constexpr int SCREEN_PRIORITY = 0;
    static constexpr int POP_UP_PRIORITY = 10;
    static constexpr int OVERLAY_PRIORITY = 20;

    /// Without a callback the key is only swallowed.
    explicit HardwareBackButtonUtil(std::function<void()> callback, int priority = SCREEN_PRIORITY);

    /// Does nothing while it listens.
    void addListener();
    void removeListener();

private:
    class Listeners;

    std::function<void()> _callback;
    int _priority;
};

}
