#pragma once

#include "platform/display/TextField.h"

namespace ombrix {

/// A text in the device's own font: white, centred, and 200 by 60 at first.
class MockupTextfield : public TextField {
public:
    explicit MockupTextfield(double fontSize = 40);

    /// Chooses the font of the fields that are made from now on.
    static void selectDeviceFont();

    /// Holds for the texts that are set from now on.
    void setTextAlign(Align align) { setDefaultFormat({ .align = align }); }
};

}
