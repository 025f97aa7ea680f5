/*
 * Presses a registered button and slides off it on two kinds of device, expecting the second frame
 * only on Android and only while the finger is on the button.
 */
#include "ui/toolkit/UIButtonUtils.h"

#include "support/StageTest.h"

namespace ombrix {

using Buttons = StageTest;

TEST_F(Buttons, LookPressedOnlyOnAndroidAndOnlyWhileTheFingerIsOnThem)
{
    for (const auto& [facts, pressedFrame] : { std::pair(iphone(), 1), { android(), 2 } }) {
        device = facts;
        // Rebuilds the stage so that the device facts just set take effect.
        restart();
        const auto button = stage().add<MovieClip>("home.PlayButton");
        button->setPosition(300, 300);
        UIButtonUtils::registerButton(button);

        stage().touchDown(button->position());
        EXPECT_EQ(button->currentFrame(), pressedFrame);
        stage().touchMove({ 10, 10 });
        EXPECT_EQ(button->currentFrame(), 1);
        stage().touchUp({ 10, 10 });
    }
}

}
