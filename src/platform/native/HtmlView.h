#pragma once

#include "platform/native/NativeView.h"

#include <string_view>

namespace ombrix {

/// Shows an HTML text on white, which the finger scrolls. It runs no script, follows no link and loads nothing that the
/// text refers to, from the network or from the disk.
class HtmlView : public NativeView {
public:
    HtmlView();

    void loadString(std::string_view html);
};

}
