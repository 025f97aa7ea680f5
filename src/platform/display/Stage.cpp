/*
 * Holds the one stage and links the display tree to the event loop, the frame clock and the host.
 * Touches and keys run as turns of the loop and go to the touch router or to the focused object.
 * When the clock signals readyToPaint, reportDamage() collects what changed and passes the areas
 * on through `damaged`.
 */
#include "platform/display/Stage.h"

#include "platform/Device.h"
#include "platform/display/DamageTracker.h"
#include "platform/display/FrameClock.h"
#include "platform/qt/PictureMemory.h"

namespace ombrix {

namespace {

/// A display object cannot be a Singleton itself, since both are Owners.
class StageKeeper : public Singleton<StageKeeper> {
public:
    Stage& stage() const { return *_stage; }

private:
    static Size screenSize()
    {
        const auto& facts = Device::instance().facts();
        return { static_cast<double>(facts.screenWidth), static_cast<double>(facts.screenHeight) };
    }

    // The screen's size is read once, when the keeper is made.
    Ref<Stage> _stage = make<Stage>(screenSize());
};

}

Stage& Stage::instance()
{
    return StageKeeper::instance().stage();
}

bool Stage::exists()
{
    return StageKeeper::hasInstance();
}

Stage::Stage(Size size)
    : _size(size)
{
}

Stage::~Stage()
{
    // The layer is not in the list of children, so the destructor of Sprite would not clear this
    // pointer if somebody still holds the layer.
    _nativeLayer->_parent = nullptr;
}

void Stage::init()
{
    _nativeLayer->_parent = this;
    FrameClock::instance().readyToPaint.add(this, &Stage::reportDamage);
    invalidate();
}

Rect Stage::ownBounds() const
{
    return { 0, 0, _size.width, _size.height };
}

void Stage::setColor(Color color)
{
    if (std::exchange(_color, color) != color)
        invalidate();
}

double Stage::frameRate() const
{
    return FrameClock::instance().rate();
}

void Stage::setFrameRate(double framesPerSecond)
{
    FrameClock::instance().setRate(framesPerSecond);
}

void Stage::setFocus(const Ref<DisplayObject>& object)
{
    // The focus changes hands before either event goes out, so listeners already see the new one.
    const auto former = std::exchange(_focus, object).lock();
    if (former == object)
        return;
    if (former)
        former->dispatch(Event::FOCUS_OUT);
    // A listener to FOCUS_OUT may have moved the focus on; then this object never got it and hears
    // nothing.
    if (object && object == focus())
        object->dispatch(Event::FOCUS_IN);
    focusChanged.dispatch();
}

void Stage::releaseFocusWithin(const DisplayObject& leaving)
{
    // Climbs from the focused object, so that the focus is also dropped when it lies deep inside
    // what leaves.
    for (const auto* object = focus().get(); object; object = object->parent()) {
        if (object == &leaving)
            return setFocus(nullptr);
    }
}

void Stage::touchDown(Point point)
{
    EventLoop::instance().runTurn([&] { _touches.down(point); });
}

void Stage::touchMove(Point point)
{
    EventLoop::instance().runTurn([&] { _touches.move(point); });
}

void Stage::touchUp(Point point)
{
    EventLoop::instance().runTurn([&] { _touches.up(point); });
}

bool Stage::keyDown(Key key)
{
    bool goesAhead = false;
    EventLoop::instance().runTurn([&] {
        // Held by a Ref, so the target outlives whatever its listeners do. Without a focus the
        // stage hears the key.
        const auto target = focus() ? focus() : retain(this);
        goesAhead = target->dispatch(KeyEvent::DOWN, KeyEvent(key));
        // The default action is skipped if a listener moved the focus, and also if the stage was
        // the target, since it is then not the focus.
        if (goesAhead && target == focus())
            target->receiveKey(key);
    });
    return goesAhead;
}

void Stage::typeText(std::string_view text)
{
    // Text typed without a focus is dropped.
    if (const auto target = focus())
        EventLoop::instance().runTurn([&] { target->receiveText(text); });
}

void Stage::turnDevice(Orientation orientation)
{
    EventLoop::instance().runTurn([&] {
        // Turning to the present orientation sends no event. While listeners run, orientation()
        // still gives the former one.
        if (orientation != _orientation && dispatch(OrientationEvent::CHANGING, OrientationEvent(orientation)))
            _orientation = orientation;
    });
}

void Stage::reportDamage()
{
    // The count goes up at each look, even if nothing has changed. The native layer is passed
    // separately, as it is not among the stage's children.
    if (const auto areas = DamageTracker::collect({ this, _nativeLayer.get() }, ownBounds(), ++_damageCount);
        !areas.empty())
        damaged.dispatch(areas);
    agePictureMemory(!FrameClock::instance().isTicking());
}

}
