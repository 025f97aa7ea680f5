#pragma once

#include "base/Scope.h"

#include <QTimer>

#include <functional>

namespace ombrix {

/// Has Qt's event loop drive the app's, in real time. Between tasks the process sleeps.
class QtEventPump : public Singleton<QtEventPump> {
public:
    /// Runs both loops until the condition holds, for at most that long. Returns whether it does.
    bool runUntil(const std::function<bool()>& condition, int milliseconds);

private:
    void init() override;
    void pump();

    QTimer _timer;
};

}
