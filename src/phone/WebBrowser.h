#pragma once

#include "base/Scope.h"
#include "base/Signal.h"

#include <string>

namespace ombrix {

/// Where the phone sends web and mail addresses. The window's host passes them on to the desktop; under the driver and
/// the tests nothing opens.
class WebBrowser : public Singleton<WebBrowser> {
public:
    /// Only "http", "https" and "mailto": any other scheme could start a program on the desktop.
    static bool canOpen(std::string_view address);

    /// Ignores what it cannot open.
    void open(const std::string& address);

    Signal<std::string> opened;
};

}
