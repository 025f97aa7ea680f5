#include "phone/qt/PhoneWindow.h"

#include "phone/Phone.h"
#include "platform/Application.h"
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
        ensureQtApplication();
        StageTest::installServices(scope);
        scope.install<Phone>(PhoneOptions { .dataDirectory = directory.path() });
    }

    static void send(PhoneWindow& window, QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }
};

TEST_F(PhoneWindowTest, MinimisingDeactivatesAndComingBackInvokesOnce)
{
    PhoneWindow window;
    int invokes = 0;
    Application::instance().onInvoke(this, [&] { ++invokes; });

    send(window, QFocusEvent(QEvent::FocusOut));
    EXPECT_TRUE(Application::instance().isActive());
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(Application::instance().isActive());
    window.setWindowState(Qt::WindowNoState);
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
    send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16"));
    send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "\x01"));
    send(window, QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    QInputMethodEvent composition;
    composition.setCommitString("日本");
    send(window, std::move(composition));

    EXPECT_EQ(input->text(), "Привет 日本");
}

TEST_F(PhoneWindowTest, StandsBesideThePhonesOfTheProfilesThatAreOpen)
{
    const auto& options = Phone::instance().options();
    const auto lockOf = [&](const std::string& profile) {
        PhoneOptions other = options;
        other.profile = profile;
        std::filesystem::create_directories(other.profileDirectory());
        return std::make_unique<QLockFile>(QString::fromStdString(other.lockFile()));
    };
    // Narrow enough for three in a row on the tests' desktop.
    PhoneWindow().resize(160, 284);
    const QRect alone = PhoneWindow().geometry();

    // A folder whose phone has closed counts for nothing.
    lockOf("closed");
    const auto second = lockOf("second");
    ASSERT_TRUE(second->tryLock(0));
    const QRect beside = PhoneWindow().geometry();
    EXPECT_FALSE(beside.intersects(alone));
    EXPECT_EQ(beside.top(), alone.top());

    const auto third = lockOf("third");
    ASSERT_TRUE(third->tryLock(0));
    const QRect further = PhoneWindow().geometry();
    EXPECT_FALSE(further.intersects(alone) || further.intersects(beside));
}

TEST_F(PhoneWindowTest, FitsTheDesktopAtFirstAndThenKeepsItsSize)
{
    {
        PhoneWindow window;
        EXPECT_LT(window.height(), window.screen()->availableSize().height());
        EXPECT_NEAR(window.width(), window.height() * 640.0 / 1136, 1);
        window.resize(300, 400);
    }
    EXPECT_EQ(PhoneWindow().size(), QSize(300, 400));
}

}
