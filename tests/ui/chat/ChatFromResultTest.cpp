/*
 * Goes from a finished result to the chat and back, then compares the screen, its buttons and the
 * playing sounds with what was there before.
 */
#include "platform/display/Sprite.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "support/ResultTest.h"

namespace ombrix {

namespace {

class ChatFromResultTest : public ResultTest { };

TEST_F(ChatFromResultTest, LeadsBackToTheResultAsItWasLeft)
{
    reachResult({ .opponentRightCount = 3 });
    awaitButtons();
    const auto result = find<Sprite>("ResultScreen");
    const auto buttons = find("ChatShareButton")->stageBounds();

    tap("chatButton");
    until("ChatScreen");
    wait(600);
    tap({ 50, 48 });
    until("ResultScreen");
    // Sounds may end during the wait below, but none may be added.
    const int channelsAtReturn = static_cast<int>(SoundMixer::instance().channels().size());
    wait(2000);

    // Compares references, so a rebuilt screen of the same look would fail.
    EXPECT_EQ(find<Sprite>("ResultScreen"), result);
    EXPECT_EQ(find("ChatShareButton")->stageBounds(), buttons);
    EXPECT_LE(static_cast<int>(SoundMixer::instance().channels().size()), channelsAtReturn);
}

}

}
