#pragma once

#include "base/Scope.h"
#include "base/Signal.h"

#include <string>

namespace ombrix {

/// What the phone has copied. The window's host hands it on to the desktop's clipboard.
class Clipboard : public Singleton<Clipboard> {
public:
    const std::string& text() const { return _text; }
    void setText(std::string text)
    {
        _text = std::move(text);
        copied.dispatch(_text);
    }

    Signal<std::string> copied;

private:
    std::string _text;
};

}
