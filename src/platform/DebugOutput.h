#pragma once

#include "base/Scope.h"
#include "base/Signal.h"

#include <string>

namespace ombrix {

/// Where log lines go. The host decides what becomes of them: a file, the terminal, a test's list.
class DebugOutput : public Singleton<DebugOutput> {
public:
    static void write(std::string line) { instance().lineWritten.dispatch(std::move(line)); }

    Signal<std::string> lineWritten;
};

}
