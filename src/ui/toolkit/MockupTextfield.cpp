#include "ui/toolkit/MockupTextfield.h"

#include "base/Lists.h"
#include "platform/display/Fonts.h"

namespace ombrix {

namespace {

constexpr Size INITIAL_SIZE { 200, 60 };

struct DeviceFont : Singleton<DeviceFont> {
    std::string name;
};

}

MockupTextfield::MockupTextfield(double fontSize)
    : TextField({ .font = DeviceFont::instance().name, .size = fontSize, .color = 0xFFFFFF, .align = Align::Center },
        INITIAL_SIZE)
{
}

void MockupTextfield::selectDeviceFont()
{
    DeviceFont::instance().name = firstWhere(
        Fonts::deviceFontNames(), [](const std::string& name) { return name == "Helvetica Neue" || name == "Roboto"; });
}

}
