/*
 * Opens real Qt windows over the test stage and sends them events, then reads the effect from the
 * application, the focused text input or the window's geometry. Events are delivered
 * synchronously, while the application's invocation needs settle() to arrive. The placement tests
 * rely on what closed windows and other profiles leave on disk, all within one data directory, so
 * the order in which windows come and go matters.
 */
#include "phone/qt/PhoneWindow.h"

#include "base/Json.h"
#include "phone/Phone.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/native/NativeTextInput.h"
#include "platform/qt/QtApplication.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLockFile>
#include <QScreen>

namespace ombrix {

class PhoneWindowTest : public StageTest {
protected:
    void installServices(Scope& scope) override
    {
        // Qt needs its application object before windows, screens or the clipboard can be used, so
        // this comes ahead of the other services.
        ensureQtApplication();
        StageTest::installServices(scope);
        scope.install<Phone>(PhoneOptions { .dataDirectory = directory.path() });
    }

    // sendEvent returns once the event is handled and does not take ownership, so a temporary will
    // do and the next line can check the effect.
    static void send(PhoneWindow& window, QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }
};

TEST_F(PhoneWindowTest, MinimisingDeactivatesAndComingBackInvokesOnce)
{
    PhoneWindow window;
    int invokes = 0;
    Application::instance().onInvoke(this, [&] { ++invokes; });

    send(window, QFocusEvent(QEvent::FocusOut));
    // Losing the focus is not enough to deactivate the application; being minimised is.
    EXPECT_TRUE(Application::instance().isActive());
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(Application::instance().isActive());
    window.setWindowState(Qt::WindowNoState);
    // Coming back takes two steps, the change of state and the focus, which together must count as
    // one invocation.
    send(window, QFocusEvent(QEvent::FocusIn));
    settle();

    EXPECT_TRUE(Application::instance().isActive());
    EXPECT_EQ(invokes, 1);
}

TEST_F(PhoneWindowTest, PasteAndInputMethodsTypeButControlKeysDoNot)
{
    PhoneWindow window;
    const auto input = make<NativeTextInput>();
    input->attach();
    input->assignFocus();

    QGuiApplication::clipboard()->setText("Привет ");
    // The key event carries a control character as its text. Ctrl+V must type the clipboard's text
    // in its place, and the two keys after it must type nothing.
    send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16"));
    send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "\x01"));
    send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    // An input method delivers finished text in an event of its own, with no key press.
    QInputMethodEvent composition;
    composition.setCommitString("日本");
    send(window, std::move(composition));

    EXPECT_EQ(input->text(), "Привет 日本");
}

TEST_F(PhoneWindowTest, StandsWhereNoPhoneOfAnOpenProfileStands)
{
    const auto& options = Phone::instance().options();
    // Another profile's phone, open while its lock is held, at the place that it wrote down.
    const auto standing = [&](const std::string& profile, const QRect& place) {
        // The options are copied so that the other profile shares this phone's data directory,
        // where the window looks for its neighbours.
        PhoneOptions other = options;
        other.profile = profile;
        std::filesystem::create_directories(other.profileDirectory());
        EXPECT_TRUE(files::write(other.windowPlaceFile(),
            toJsonText(
                { { "x", place.x() }, { "y", place.y() }, { "width", place.width() }, { "height", place.height() } })));
        // The lock is returned unlocked. The profile counts as open only once the test takes the
        // lock, and a lock that goes out of scope is released.
        return std::make_unique<QLockFile>(QString::fromStdString(other.lockFile()));
    };
    // Narrow enough for three in a row on the tests' desktop.
    PhoneWindow().resize(160, 284);
    // Each PhoneWindow() here is a temporary that ends with its statement, so the next one chooses
    // its place anew. This one takes over the size that the last one left.
    const QRect alone = PhoneWindow().geometry();

    // A phone that has closed counts for nothing.
    const auto closed = standing("closed", alone);
    EXPECT_EQ(PhoneWindow().geometry(), alone);

    const auto second = standing("second", alone);
    ASSERT_TRUE(second->tryLock(0));
    const QRect beside = PhoneWindow().geometry();
    EXPECT_FALSE(beside.intersects(alone));
    // The window gives way sideways and keeps its height on the desktop.
    EXPECT_EQ(beside.top(), alone.top());

    const auto third = standing("third", beside);
    ASSERT_TRUE(third->tryLock(0));
    const QRect further = PhoneWindow().geometry();
    EXPECT_FALSE(further.intersects(alone) || further.intersects(beside));

    // The first phone closes and opens again beside the third, which stayed: it goes back to its place.
    second->unlock();
    // The place that the second profile wrote down is still on disk; only the released lock makes
    // it free.
    EXPECT_EQ(PhoneWindow().geometry(), alone);

    // A wider phone where this one would stand.
    const auto wide = standing("wide", alone.adjusted(0, 0, alone.width() / 2, 0));
    ASSERT_TRUE(wide->tryLock(0));
    EXPECT_FALSE(PhoneWindow().geometry().intersects(alone.adjusted(0, 0, alone.width() / 2, 0)));
}

TEST_F(PhoneWindowTest, FitsTheDesktopAtFirstAndThenKeepsItsSize)
{
    {
        PhoneWindow window;
        EXPECT_LT(window.height(), window.screen()->availableSize().height());
        // The shape is that of a 640 by 1136 screen: a height of 568 gives a width of 320. One
        // pixel of difference allows for rounding.
        EXPECT_NEAR(window.width(), window.height() * 640.0 / 1136, 1);
        window.resize(300, 400);
    }
    // The first window has closed with its block. The size is not in the proportion of a first
    // opening, so it can only have been remembered.
    EXPECT_EQ(PhoneWindow().size(), QSize(300, 400));
}

}
