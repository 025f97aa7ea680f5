/*
 * Pairs a hidden text field with the phone's own input, which does the editing. The field's
 * setters only prepare values: draw() copies them to the input on first reaching the stage, and
 * from then on typedText() holds the current text. Leaving the stage detaches the input and coming
 * back attaches it again. The input's signals lead to the caller's functions and to the
 * placeholder, while freeze() swaps the input for an ordinary text field that moves with the page.
 */
#include "ui/toolkit/MockupStageTextfield.h"

#include "platform/DebugOutput.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr double FONT_SIZE = 35;

constexpr double INPUT_MARGIN = 5;
constexpr double INPUT_MARGIN_BELOW_TEXT = 10;
constexpr double BITMAP_MARGIN = 10;
constexpr double BITMAP_MARGIN_BELOW_TEXT = 15;

constexpr double LARGEST_BITMAP_SCALE = 1.4;
constexpr double REDUCED_BITMAP_SCALE = 1.2;

}

MockupStageTextfield::MockupStageTextfield(bool isMultiline)
    : MockupTextfield(FONT_SIZE)
    , _input(make<NativeTextInput>(isMultiline))
{
    setDefaultFormat({ .color = Color(0x000000), .align = Align::Left });
    setMultiline(isMultiline);
    setWordWrap(isMultiline);

    on(Event::ADDED_TO_STAGE, this, &MockupStageTextfield::arrive);
    on(Event::REMOVED_FROM_STAGE, this, [this] { _input->detach(); });
    _input->focusIn.add(this, &MockupStageTextfield::focusIn);
    _input->focusOut.add(this, &MockupStageTextfield::focusOut);
    _input->keyDown.add(this, &MockupStageTextfield::keyDown);
    _input->changed.add(this, [this] {
        if (const auto function = _changeFunction)
            function();
    });
}

void MockupStageTextfield::arrive()
{
    // Drawing again on a later arrival would overwrite what was typed with the field's first text.
    if (std::exchange(_isDrawn, true))
        _input->attach();
    else
        draw();
}

void MockupStageTextfield::draw()
{
    const auto& format = defaultFormat();
    if (!name().empty())
        _input->setName(name());
    _input->setText(text());
    _input->setFormat({ .font = format.font,
        .size = std::trunc(format.size * _currentScale),
        .color = format.color,
        .align = format.align });
    if (stage())
        _input->attach();

    if (_placeHolder) {
        // Centres the field on the hint: a hint at y 100 with height 40 puts a field of height 50
        // at y 95. It has to happen before refreshViewport(), which reads the position.
        setPosition(_placeHolder->x(), _placeHolder->y() + (_placeHolder->height() - height()) / 2);
        showPlaceHolder(_placeHolder->isVisible() && typedText().empty());
    }
    refreshViewport();
    setVisible(false);
}

void MockupStageTextfield::refreshViewport()
{
    if (!_input->setViewport(inputViewport()))
        DebugOutput::write("the viewport of a text input was refused");
}

void MockupStageTextfield::freeze()
{
    _input->setVisible(false);
    if (!_showsStillText || !parent() || typedText().empty())
        return;
    // The copy is made once and used again. Later calls renew its password display, text and
    // position, but not its format or size.
    if (!_still) {
        _still = make<TextField>(defaultFormat(), Size { width(), height() });
        _still->setMultiline(isMultiline());
        _still->setWordWrap(wordWrap());
        _still->setTouchEnabled(false);
    }
    _still->setPassword(_input->isPassword());
    _still->setText(typedText());
    _still->setPosition(x(), y());
    // Taking the field's own index puts the copy at the field's depth, under the same parent and
    // its masks.
    parent()->addChildAt(_still, parent()->childIndex(*this));
}

void MockupStageTextfield::unfreeze()
{
    _input->setVisible(true);
    if (_still)
        _still->removeFromParent();
}

void MockupStageTextfield::clear()
{
    // Otherwise adding the field to the stage again would bring the input back.
    off(Event::ADDED_TO_STAGE, this, &MockupStageTextfield::arrive);
    _input->detach();
    if (_still)
        _still->removeFromParent();
}

Rect MockupStageTextfield::inputViewport() const
{
    return areaOnStage(INPUT_MARGIN, INPUT_MARGIN_BELOW_TEXT);
}

Rect MockupStageTextfield::areaOnStage(double margin, double marginBelowText) const
{
    // With the margins 5 and 10, a field of height 40 gives 45 while its text fits, and 62 when
    // the text is 52.4 high.
    const double fullHeight = height() < textHeight() ? std::round(textHeight()) + marginBelowText : height() + margin;
    // x and y are already in the parent's coordinates, so the parent's matrix is the one to apply;
    // the field's own would count its position twice.
    const auto toStage = parent() ? parent()->globalMatrix() : Matrix();
    const auto area = toStage.mapRect({ x(), y(), width(), fullHeight });
    return { std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height) };
}

void MockupStageTextfield::focusIn()
{
    if (_placeHolder && _placeHolder->text() != typedText())
        showPlaceHolder(false);
}

void MockupStageTextfield::focusOut()
{
    if (_placeHolder && typedText().empty())
        showPlaceHolder(true);
}

void MockupStageTextfield::keyDown(KeyEvent& event)
{
    // Copies are called, since a function may replace itself.
    if (const auto done = _doneFunction; done && event.key() == Key::Enter) {
        done();
    } else if (const auto back = _backFunction; back && event.key() == Key::Back) {
        event.preventDefault();
        event.stopImmediatePropagation();
        back();
    }
}

// The base method uses the placeholder unchecked, so callers test for one first. Without a
// placeholder the icon is therefore left as it is.
void MockupRequiredStageTextfield::showPlaceHolder(bool isShown)
{
    MockupStageTextfield::showPlaceHolder(isShown);
    if (_requiredIcon)
        _requiredIcon->setVisible(isShown);
}

MockupBitmapStageTextfield::MockupBitmapStageTextfield(bool isMultiline)
    : MockupStageTextfield(isMultiline)
{
    _showsStillText = false;
    // Hides the phone's input from the start. With still text switched off, later calls put no
    // copy on the page either.
    freeze();
}

void MockupBitmapStageTextfield::setCurrentScale(double scale)
{
    MockupStageTextfield::setCurrentScale(scale > LARGEST_BITMAP_SCALE ? REDUCED_BITMAP_SCALE : scale);
}

Ref<BitmapData> MockupBitmapStageTextfield::convertToBitmapData() const
{
    // The viewport set by draw() decides the size of the picture, so a later change of the field
    // counts only after refreshViewport().
    const auto size = stageText().viewport().size();
    auto picture = BitmapData::forScreen(static_cast<int>(size.width), static_cast<int>(size.height));
    stageText().drawViewportTo(*picture);
    return picture;
}

Rect MockupBitmapStageTextfield::inputViewport() const
{
    auto area = areaOnStage(BITMAP_MARGIN, BITMAP_MARGIN_BELOW_TEXT);
    // The picture takes only the width and height from this area, so the field's vertical place on
    // the stage does not affect its size.
    area.y = 0;
    return area;
}

}
