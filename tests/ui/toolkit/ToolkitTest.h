#pragma once

#include "logic/presentation/UIUtils.h"
#include "support/ScriptedTransport.h"
#include "support/StageTest.h"

namespace ombrix {

/// A stage that the design space is set up for, with a scripted network.
class ToolkitTest : public StageTest {
protected:
    void installServices(Scope& scope) override
    {
        StageTest::installServices(scope);
        scope.install<ScriptedTransport>();
        UIUtils::setCurrentWidth(device.screenWidth);
        UIUtils::setCurrentHeight(device.screenHeight);
        stage().setFrameRate(60);
    }
};

}
