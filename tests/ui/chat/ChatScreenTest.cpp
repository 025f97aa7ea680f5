#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/controller/ChatController.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "ui/chat/TextChatBubble.h"

namespace ombrix {

namespace {

using testing::ElementsAre;

constexpr double SECONDS_A_DAY = 86400;

class ChatScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ada = startPlaying("ada");
        bob = signUp("bob");
        contactId = connect(bob, ada.id);
    }

    void openChat()
    {
        ChatController::instance().displayChat(await(Kiv::userService().getUser(bob.id)), ChatController::REF_HOME);
        until("ChatScreen");
        wait(600);
    }

    void later(double seconds) { clock().jumpCalendar(seconds * 1000); }

    static std::vector<Ref<DisplayObject>> rowViews() { return find<Sprite>("messageList")->children(); }

    /// From the top: a delimiter's date in brackets, or who wrote what, with "_" where the footer shows.
    static std::vector<std::string> rows()
    {
        std::vector<std::string> shown;
        for (const auto& view : rowViews()) {
            if (const auto bubble = as<TextChatBubble>(view)) {
                const auto& row = bubble->row();
                shown.push_back(
                    std::string(row.isUserMessage() ? "ada: " : "bob: ") + row.text() + (bubble->footer() ? " _" : ""));
            } else {
                shown.push_back("[" + as<Sprite>(view)->textField("dateText")->text() + "]");
            }
        }
        return shown;
    }

    Player ada;
    Player bob;
    std::string contactId;
};

TEST_F(ChatScreenTest, DaysOpenWithADelimiterAndARunOfOneSideEndsInAFooter)
{
    clock().setTimezoneOffset(-60);
    say(bob, contactId, "Hello");
    later(60);
    say(bob, contactId, "Ready?");
    later(60);
    say(ada, contactId, "Always");
    later(SECONDS_A_DAY);
    say(ada, contactId, "Your turn");
    openChat();

    EXPECT_THAT(rows(),
        ElementsAre("[Wed Jun 10 2026]", "bob: Hello", "bob: Ready? _", "ada: Always _", "[Thu Jun 11 2026]",
            "ada: Your turn _"));
}

}

}
