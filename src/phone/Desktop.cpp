/*
 * Runs the app in a desktop window. runOnDesktop() prepares defaults, lets the command line change
 * them, and hands them to play(). That creates the Qt application first, then the phone and its
 * services, connects their signals to the desktop, and stays in Qt's event loop until it ends.
 */
#include "phone/Desktop.h"

#include "phone/Clipboard.h"
#include "phone/WebBrowser.h"
#include "phone/qt/PhoneWindow.h"
#include "platform/EventLoop.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtEventPump.h"
#include "platform/sound/OpenAlOutput.h"

#include <CLI/CLI.hpp>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

namespace ombrix {

namespace {

constexpr auto PROGRAM = "ombrix";

PhoneOptions desktopDefaults()
{
    PhoneOptions options;
    options.dataDirectory
        = std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString())
        / PROGRAM;
    // The C locale names no real language, so the option then keeps its own default. Otherwise
    // Qt's de_DE becomes de-DE.
    if (const auto locale = QLocale::system(); locale.language() != QLocale::C)
        options.locale = locale.name().replace('_', '-').toStdString();
    return options;
}

/// Without a display Qt prints a page of advice and aborts; this leaves one line and an exit status instead.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::cerr << PROGRAM << ": there is no display to open a window on (check DISPLAY)\n";
    // Leaves at once, without running destructors, before Qt goes on to abort.
    std::_Exit(EXIT_FAILURE);
}

int play(const PhoneOptions& options, char** argv, const AppMain& appMain)
{
    // Qt is shown the program's name alone, so it does not read the options meant for CLI11. It
    // keeps a reference to this count, which must live as long as the application.
    int qtArgumentCount = 1;
    chooseDeviceFonts();
    qInstallMessageHandler(reportMissingDisplay);
    const QGuiApplication application(qtArgumentCount, argv);
    // Brings back Qt's default handler, since a later fatal message need not be about the display.
    qInstallMessageHandler(nullptr);

    QLockFile lock(QString::fromStdString(options.lockFile()));
    // Locals are destroyed in reverse order: the window, the scope, then the lock, so the profile
    // stays locked until the scope is gone.
    Scope scope;
    auto& phone = scope.install<Phone>(options);
    // Zero turns off expiry by age; otherwise another start could take over the lock of a game
    // that has been running for long.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        throw std::runtime_error(
            "the profile \"" + options.profile + "\" is open already; choose another with --profile");

    scope.install<OpenAlOutput>();
    scope.install<QtEventPump>();
    EventLoop::instance().uncaughtError.add(
        &phone, [](const std::string& message) { std::cerr << PROGRAM << ": uncaught error: " << message << '\n'; });
    WebBrowser::instance().opened.add(
        &phone, [](const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); });
    Clipboard::instance().copied.add(
        &phone, [](const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); });

    PhoneWindow window;
    phone.launch(appMain);
    window.show();
    return QGuiApplication::exec();
}

}

int runOnDesktop(int argc, char** argv, const AppMain& appMain)
{
    CLI::App commandLine("A turn-based picture quiz.", PROGRAM);
    auto options = desktopDefaults();
    options.declare(commandLine);
    return runCommandLine(commandLine, argc, argv, [&] { return play(options, argv, appMain); });
}

}
