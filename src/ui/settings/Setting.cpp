/*
 * Turns touches on a slider into a boolean value. A press starts a drag, the first movement
 * decides whether it belongs to the switch or to the page's scrolling, and a long enough sideways
 * drag or a plain tap ends in change, which stores the value, plays the flip and tells the
 * callback. DescriptionSetting adds a second text and keeps it below the label.
 */
#include "ui/settings/Setting.h"

#include "logic/presentation/FontManager.h"
#include "platform/display/TextField.h"
#include "ui/toolkit/ScrollController.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr auto TURNING_OFF = "enabledToDisabled";
constexpr auto TURNING_ON = "disabledToEnabled";
/// In the slider's units.
constexpr double SET_DISTANCE = 30;
constexpr double SUB_TEXT_GAP = 10;

}

Setting::Setting(Ref<MovieClip> element, std::string_view label, bool value, std::function<void(bool)> valueCallback)
    : _value(value)
    , _element(std::move(element))
    , _slider(_element->clip("slider"))
    , _valueCallback(std::move(valueCallback))
{
    const auto field = _element->textField("textfield");
    field->setAutoSize(AutoSize::Left);
    FontManager::setFormatedText(field, label);
    // A switch at rest shows the first frame of the movement that would leave its state, so one
    // that is on waits at the start of turning off.
    _slider->gotoAndStop(*_slider->frameOf(value ? TURNING_OFF : TURNING_ON));
    _slider->setTouchChildren(false);
}

void Setting::init()
{
    _slider->on(TouchEvent::DOWN, this, &Setting::onPress);
    _slider->on(TouchEvent::MOVE, this, &Setting::onMove);
    _slider->on(TouchEvent::UP, this, &Setting::onRelease);
    _slider->on(TouchEvent::OUT, this, &Setting::onRelease);
    _slider->on(TouchEvent::CLICK, this, &Setting::onTap);
}

void Setting::setText(std::string_view label)
{
    const auto field = _element->textField("textfield");
    if (field->text() != label)
        FontManager::setFormatedText(field, label);
}

void Setting::onPress(const TouchEvent& touch)
{
    _isDragging = true;
    _touchPoint = touch.localPoint();
    // Cleared at each press, so that a drag which ended without a click cannot swallow a later
    // tap.
    _swallowsNextTap = false;
}

void Setting::onMove(const TouchEvent& touch)
{
    if (!_isDragging)
        return;
    const double dx = touch.localPoint().x - _touchPoint.x;
    const double dy = touch.localPoint().y - _touchPoint.y;
    if (!_scrollLockedHorizontaly) {
        // Decided once per press, and a tie goes to scrolling: a move of 5 by 5 gives the drag up,
        // one of 6 by 5 locks it to the switch.
        if (std::abs(dx) <= std::abs(dy)) {
            _isDragging = false;
            return;
        }
        _scrollLockedHorizontaly = true;
        if (const auto scroller = _scrollController.lock())
            scroller->pauseScrolling();
    }
    if (std::abs(dx) > SET_DISTANCE) {
        const int direction = dx < 0 ? TO_LEFT : TO_RIGHT;
        _swallowsNextTap = true;
        // One press sets the switch once at most. A dx of 31 turns it on, -31 turns it off, and 30
        // does nothing yet. Scrolling stays paused until the release.
        _isDragging = false;
        change(direction == TO_RIGHT);
    }
}

void Setting::onRelease()
{
    _isDragging = false;
    // UP and OUT both lead here, and the exchange lets just the first of them resume a scroller
    // that this switch has paused.
    if (std::exchange(_scrollLockedHorizontaly, false)) {
        if (const auto scroller = _scrollController.lock())
            scroller->resumeScrolling();
    }
}

void Setting::onTap()
{
    if (std::exchange(_swallowsNextTap, false))
        return;
    change(!_value);
}

void Setting::change(bool value)
{
    // Stored before the callback runs, so a callback that asks value() gets the new one.
    _value = value;
    _slider->gotoAndPlay(value ? TURNING_ON : TURNING_OFF);
    if (_valueCallback)
        _valueCallback(value);
}

DescriptionSetting::DescriptionSetting(
    Ref<MovieClip> element, std::string_view label, std::string_view description, bool value)
    : Setting(std::move(element), label, value)
{
    // The parameter hides the accessor of the same name and has been moved from, hence the
    // explicit this.
    const auto field = this->element()->textField("subText");
    field->setAutoSize(AutoSize::Left);
    FontManager::setFormatedText(field, description);
    placeSubText();
}

void DescriptionSetting::setSubText(std::string_view description)
{
    const auto field = element()->textField("subText");
    if (field->text() != description)
        FontManager::setFormatedText(field, description);
    // Placed even when the description is unchanged, because setText may have altered the label's
    // height and does not move this text itself. After a new label, call setSubText too.
    placeSubText();
}

void DescriptionSetting::placeSubText()
{
    const auto label = element()->textField("textfield");
    element()->textField("subText")->setY(label->y() + label->textHeight() + SUB_TEXT_GAP);
}

}
