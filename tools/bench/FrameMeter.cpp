#include "bench/FrameMeter.h"

#include "drive/Shortcuts.h"
#include "loopback/LocalBackend.h"
#include "platform/ProcessorTime.h"
#include "platform/Stopwatch.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/qt/StagePainter.h"
#include "platform/symbols/Art.h"

#include <cstring>
#include <numeric>

namespace ombrix::bench {

namespace {

constexpr int PIXEL_COPIES = 200;

/// What the network takes to answer: a frame, so that no answer arrives in the frame that asked for it, as none would
/// on a phone. A longer wait would add frames to every start-up, which would hide what the records add to it.
constexpr double ROUND_TRIP = drive::Hand::FRAME_TIME;

/// The real time that the phone spends from its making on, but the local server's.
class PhoneTime {
public:
    explicit PhoneTime(const LocalBackend& backend)
        : _backend(backend)
        , _serverTime(backend.serverTime())
    {
    }

    double elapsed() const { return _watch.elapsed() - (_backend.serverTime() - _serverTime); }

private:
    const LocalBackend& _backend;
    double _serverTime;
    Stopwatch _watch;
};

/// The processor time that the phone's frames cost from its making on: that of every thread, the app's and those that
/// make pictures for it. It leaves out the local server's, and background work but pictures, which the virtual clock
/// runs on threads of their own while the app's thread waits, where a phone runs it beside the frames.
class FrameTime {
public:
    explicit FrameTime(const LocalBackend& backend)
        : _backend(backend)
        , _serverTime(backend.serverProcessorTime())
        , _inlineWorkTime(EventLoop::inlineWorkTime())
    {
    }

    /// Once the pictures that were begun meanwhile are done.
    double elapsed() const
    {
        Art::awaitDrawings();
        return _watch.elapsed() - (_backend.serverProcessorTime() - _serverTime)
            - (EventLoop::inlineWorkTime() - _inlineWorkTime);
    }

private:
    const LocalBackend& _backend;
    double _serverTime;
    double _inlineWorkTime;
    ProcessorTime _watch;
};

}

FrameMeter::FrameMeter(drive::Rig& rig)
    : _rig(rig)
{
    _rig.backend()->setLatency(ROUND_TRIP);
    _rig.backend()->runServerApart();
    EventLoop::runInlineWorkApart();
    follow();
}

void FrameMeter::follow()
{
    auto& stage = Stage::instance();
    if (_stage.lock().get() == &stage)
        return;
    _stage = retain(static_cast<DisplayObject*>(&stage));
    stage.setResolution(1);
    _canvas = QImage(static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()), QImage::Format_RGB32);
    // A window's pixels are there before its first frame: that frame should not be the first to touch them.
    _canvas.fill(Qt::black);
    stage.damaged.add(this, &FrameMeter::paint);
    FrameClock::instance().readyToPaint.add(this, [this] { _hasFramed = true; });
}

void FrameMeter::paint(const std::vector<Rect>& areas)
{
    QRegion region;
    for (const auto& area : areas)
        region += QRectF(area.x, area.y, area.width, area.height).toAlignedRect();
    QPainter painter(&_canvas);
    paintStage(painter, region);
    ++_paintCount;
}

void FrameMeter::pass(double milliseconds)
{
    while (milliseconds > 0) {
        const double step = std::min(milliseconds, 1000 / Stage::instance().frameRate());
        _hasFramed = false;
        const FrameTime watch(*_rig.backend());
        _rig.pass(step);
        const double spent = watch.elapsed() + std::exchange(_inputTime, 0);
        milliseconds -= step;
        // Work that outlasts a frame holds up the next, even where nothing was to be painted.
        if (!_hasFramed && spent <= step)
            continue;
        _frames.push_back(spent);
        if (auto screen = currentScreen(); screen != _screen) {
            if (!screen.empty())
                _debuts.push_back({ screen, spent });
            _screen = std::move(screen);
        }
    }
}

void FrameMeter::input(const std::function<void()>& work)
{
    const FrameTime watch(*_rig.backend());
    work();
    _inputTime += watch.elapsed();
}

void FrameMeter::flick(Point from, Point to, double milliseconds)
{
    auto& stage = Stage::instance();
    const int steps = std::max(1, static_cast<int>(milliseconds / FRAME_TIME));
    input([&] { stage.touchDown(from); });
    for (int step = 1; step <= steps; ++step) {
        pass(milliseconds / steps);
        input([&] { stage.touchMove(from + (to - from) * (static_cast<double>(step) / steps)); });
    }
    input([&] { stage.touchUp(to); });
    pass(FRAME_TIME);
}

void FrameMeter::tapTimed(Point point)
{
    input([&] { Stage::instance().touchDown(point); });
    pass(3 * FRAME_TIME);
    input([&] { Stage::instance().touchUp(point); });
    pass(FRAME_TIME);
}

double FrameMeter::restart(std::optional<std::string> profile)
{
    // A phone kills the app that ran before, which costs it nothing; the start-up waits for what it reads in the
    // background, such as the records that it restores.
    _rig.end();
    const PhoneTime watch(*_rig.backend());
    _rig.restart(std::move(profile));
    follow();
    drive::awaitStartUp(*this);
    return watch.elapsed();
}

std::string FrameMeter::currentScreen() const
{
    const auto layer = Stage::instance().findChild<Sprite>(drive::Scene::SCREEN_LAYER);
    if (!layer || layer->children().empty())
        return {};
    return layer->children().back()->className();
}

double FrameMeter::pixelCopyTime() const
{
    std::vector<uchar> copy(_canvas.sizeInBytes());
    std::vector<double> times;
    for (int left = PIXEL_COPIES; left > 0; --left) {
        const Stopwatch watch;
        std::memcpy(copy.data(), _canvas.constBits(), copy.size());
        times.push_back(watch.elapsed());
        // Read back, so that the copy cannot be left out.
        _copySink = copy[static_cast<std::size_t>(left) % copy.size()];
    }
    std::ranges::nth_element(times, times.begin() + PIXEL_COPIES / 2);
    return times[PIXEL_COPIES / 2];
}

double percentile95(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(values.size()))) - 1;
    return values[index];
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : std::midpoint(values[middle - 1], values[middle]);
}

}
