#include "bench/Probes.h"

#include "app/Ombrix.h"
#include "base/Json.h"
#include "bench/Autopilot.h"
#include "bench/Seeds.h"
#include "drive/Shortcuts.h"
#include "platform/Stopwatch.h"
#include "platform/display/Stage.h"

#include <QGuiApplication>
#include <QRasterWindow>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace ombrix::bench {

namespace {

constexpr auto PEAK_MEMORY = "peakMemory";
constexpr auto FIRST_FRAME = "firstFrame";
constexpr auto DEAREST_FRAME = "dearestFrame";
constexpr auto START_UP = "startUp";

/// Long enough for the list's answer to arrive and be shown.
constexpr double SETTLING_TIME = 2000;

/// The highest resident size so far, from the kernel's account of this process.
std::size_t peakResidentMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtoull(line.c_str() + line.find_first_of("0123456789"), nullptr, 10) * 1024;
    }
    return 0;
}

class PaintedWindow final : public QRasterWindow {
public:
    bool isPainted = false;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white);
        isPainted = true;
    }
};

void showBareWindow(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    PaintedWindow window;
    window.resize(640, 1136);
    window.show();
    while (!window.isPainted)
        QGuiApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void playFirstTurn(bool isTurnPlayed)
{
    drive::Rig rig(PhoneOptions(), 1, Ombrix::launch);
    FrameMeter hand(rig);
    if (!isTurnPlayed) {
        hand.until("LoginStartupView");
        return;
    }
    drive::createPlayer(hand, "ada", Json::object());
    hand.restart();
    Autopilot autopilot(hand);
    autopilot.challengeBot();
    autopilot.playUntilHome(false);
}

/// The finger leaving the contacts button, and the frame that follows: the list's first. Kept out of line, so that a
/// profiler can collect this call alone.
[[gnu::noinline]] void liftFinger(FrameMeter& hand, Point point)
{
    hand.input([&] { Stage::instance().touchUp(point); });
    hand.pass(drive::Hand::FRAME_TIME);
}

void openContactList(FrameMeter& hand)
{
    const auto button = drive::Hand::middleOf(drive::Target(CONTACTS_BUTTON));
    hand.input([&] { Stage::instance().touchDown(button); });
    hand.pass(3 * drive::Hand::FRAME_TIME);
    liftFinger(hand, button);
    hand.until(CONTACTS_SCREEN);
}

/// The start-up of a phone whose player is there already, up to the intro's end. Kept out of line, so that a profiler
/// can collect this call alone.
[[gnu::noinline]] double restartWithRecords(FrameMeter& hand)
{
    return hand.restart();
}

/// A new player with so many contacts, on the choice of opponent after a start.
void showChoiceWithContacts(FrameMeter& hand, std::size_t contactCount)
{
    Seeds seeds(*hand.rig().backend());
    drive::createPlayer(hand, "ada", Json::object());
    const auto player = Seeds::me();
    for (const auto& contact : seeds.accounts(contactCount))
        seeds.connect(player, contact);
    hand.restart();
    Autopilot(hand).showOpponentChoice();
}

/// A player whose phone has stored the list of so many contacts starts again.
double startWithContacts(std::size_t contactCount)
{
    drive::Rig rig(PhoneOptions(), 1, Ombrix::launch);
    FrameMeter hand(rig);
    showChoiceWithContacts(hand, contactCount);
    openContactList(hand);
    hand.pass(SETTLING_TIME);
    return restartWithRecords(hand);
}

/// The first frame of the contact list, and the dearest of those up to its answer and after.
std::pair<double, double> framesOfContacts(std::size_t contactCount)
{
    drive::Rig rig(PhoneOptions(), 1, Ombrix::launch);
    FrameMeter hand(rig);
    showChoiceWithContacts(hand, contactCount);
    hand.takeDebuts();
    hand.takeFrames();
    openContactList(hand);
    const auto debuts = hand.takeDebuts();
    if (debuts.empty() || debuts.back().screen != CONTACTS_SCREEN)
        throw std::runtime_error("the contact list never showed");
    hand.pass(SETTLING_TIME);
    return { debuts.back().milliseconds, std::ranges::max(hand.takeFrames()) };
}

}

int runProbe(const std::string& name, std::size_t records, int argc, char** argv)
{
    Json answer = Json::object();
    if (name == BARE_WINDOW_PROBE)
        showBareWindow(argc, argv);
    else if (name == START_PROBE || name == TURN_PROBE)
        playFirstTurn(name == TURN_PROBE);
    else if (name == CONTACTS_PROBE) {
        const auto [first, dearest] = framesOfContacts(records);
        answer[FIRST_FRAME] = first;
        answer[DEAREST_FRAME] = dearest;
    } else if (name == RECORDS_PROBE)
        answer[START_UP] = startWithContacts(records);
    else
        throw std::runtime_error(name + " is no probe");
    answer[PEAK_MEMORY] = peakResidentMemory();
    std::cout << toJsonText(answer) << std::endl;
    return EXIT_SUCCESS;
}

ProbeRun runProbeProcess(const std::string& name)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto command = "/proc/" + std::to_string(getpid()) + "/exe --probe " + name + " 2>/dev/null";
    const Stopwatch watch;
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("cannot run the probe " + name);
    std::string text;
    std::array<char, 256> buffer {};
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), output))
        text.append(buffer.data(), count);
    const int status = pclose(output);
    const double time = watch.elapsed();
    const auto answer = parseJson(text);
    if (status != 0 || !answer)
        throw std::runtime_error("the probe " + name + " failed: " + text);
    return { time, static_cast<std::size_t>(numberAt(*answer, PEAK_MEMORY)) };
}

}
