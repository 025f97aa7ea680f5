/*
 * Walks through the pages shown between turns and checks their texts, where their controls lead,
 * and which editions or ids skip them. Each test signs a player in, asks for a page by its id, and
 * looks at the screen's name once the page has had time to settle. Phone settings that matter,
 * such as the edition, are put in place before the player starts.
 */
#include "logic/presentation/UIUtils.h"
#include "phone/WebBrowser.h"
#include "platform/Files.h"
#include "platform/display/DisplayObject.h"
#include "support/AppTest.h"

namespace ombrix {

namespace {

/// Long enough for a page to open and wait for the player, or to close.
constexpr double PAGE_TIME = 3000;

class InterstitialScreenTest : public AppTest {
protected:
    // Waits the full time even for an id that has no page, so that the caller can check where it
    // led.
    void show(const std::string& id)
    {
        screens().showInterstitialScreen(id);
        wait(PAGE_TIME);
    }

    void leave()
    {
        tap("closeButton");
        wait(PAGE_TIME);
    }
};

TEST_F(InterstitialScreenTest, EachPageShowsItsTextsAndLeadsHomeByItsCloseOrItsButton)
{
    struct Case {
        std::string id;
        std::string text;
        /// A page without one closes only by its cross.
        std::string buttonLabel;
        bool opensPage = false;
    };
    // The tips leave out the last two fields, which gives them an empty label and no web page. An
    // asterisk stands for text that the test leaves open.
    const Case cases[] = {
        { "tip1", "Right answers within two seconds*" },
        { "tip2", "Every star that you earn*" },
        { "tip3", "Each quiz that you win*" },
        { "likeUs", "Like us on *", "Like", true },
        { "followUs", "Follow us on *", "Follow", true },
        { "premium", "No more ads", "Upgrade now", true },
    };
    startPlaying("ada");
    std::vector<std::string> opened;
    WebBrowser::instance().opened.add(this, [&](const std::string& address) { opened.push_back(address); });

    for (const auto& page : cases) {
        SCOPED_TRACE(page.id);
        show(page.id);
        ASSERT_EQ(screen(), "InterstitialScreen");
        EXPECT_TRUE(shows(saying(page.text)));
        EXPECT_TRUE(shows("closeButton"));
        // Compared as two truths, so a button on a page that should have none fails as well.
        EXPECT_EQ(shows("button.buttonAnimation"), !page.buttonLabel.empty());
        if (!page.buttonLabel.empty())
            EXPECT_EQ(textOf("buttonText"), page.buttonLabel);

        if (page.buttonLabel.empty()) {
            leave();
        } else {
            tap("button.buttonAnimation");
            wait(PAGE_TIME);
        }
        EXPECT_EQ(screen(), "PvpScreen");
        EXPECT_EQ(opened.size(), page.opensPage ? 1U : 0U);
        // Lets the next page count only its own visits to the browser.
        opened.clear();
    }
}

TEST_F(InterstitialScreenTest, TheConnectPageStaysOpenWhateverItsButtonBrings)
{
    startPlaying("ada");
    show("connect");
    tap("button.buttonAnimation");
    wait(PAGE_TIME);
    // Belongs to the log-in dialog, not to the page beneath it.
    tap(saying("Cancel"));
    wait(PAGE_TIME);
    EXPECT_EQ(screen(), "InterstitialScreen") << "A cancelled log-in leaves the page open";
    leave();
    EXPECT_EQ(screen(), "PvpScreen");

    // Written before bob starts, so that his session runs without the social service and the
    // button brings a message instead of a log-in.
    ASSERT_TRUE(files::write(phone.profileDirectory() / "settings.json", R"({"services": {"social": false}})"));
    startPlaying("bob");
    show("connect");
    tap("button.buttonAnimation");
    wait(PAGE_TIME);
    ASSERT_EQ(popUpCount(), 1) << "This phone has no social network to pair with";
    // The message has to be closed first; the page's own cross is used after that.
    tap(saying("OK"));
    wait(PAGE_TIME);
    EXPECT_EQ(screen(), "InterstitialScreen");
    leave();
    EXPECT_EQ(screen(), "PvpScreen");
}

TEST_F(InterstitialScreenTest, TheControlsStayOnTheScreenOfEveryDevice)
{
    for (const auto* device : { "iphone", "android", "ipad" }) {
        SCOPED_TRACE(device);
        useDevice(device);
        // A separate player for each device, so that no two rounds share an account.
        startPlaying(std::string("ada_") + device);
        show("likeUs");
        const Rect screenArea { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() };
        for (const auto* control : { "closeButton", "button.buttonAnimation" }) {
            const Rect bounds = find(control)->stageBounds();
            // The corner covers the left and upper edges, and the second half the lower one. The
            // area is read after useDevice, as its size depends on the device.
            EXPECT_TRUE(screenArea.contains(bounds.topLeft()) && bounds.bottom() <= screenArea.bottom()) << control;
        }
        leave();
        EXPECT_EQ(screen(), "PvpScreen");
    }
}

TEST_F(InterstitialScreenTest, TheEditionWithoutAdsGoesStraightHome)
{
    // Set before the player starts, since the session is to run as this edition from the
    // beginning.
    phone.edition = "premium";
    startPlaying("ada");
    for (const auto* id : { "tip1", "premium", "ad" }) {
        screens().showInterstitialScreen(id);
        // No page has to open or close here, so a short wait is enough; a longer one could hide a
        // page that came up and went.
        wait(100);
        EXPECT_EQ(screen(), "PvpScreen") << id;
        EXPECT_FALSE(shows("closeButton"));
    }
}

TEST_F(InterstitialScreenTest, AnAdvertisementOrNoneLeadsHome)
{
    startPlaying("ada");
    // The first id is the advertisement's; the other two open no page at all. All of them have to
    // end at home instead of on an empty screen.
    for (const auto* id : { "ad", "rate", "unheard-of" }) {
        show(id);
        EXPECT_EQ(screen(), "PvpScreen") << id;
    }
}

}

}
