/*
 * Builds a modal alert from nested sprites and text fields, and handles its own closing. init()
 * stacks title, message and button from the top down, because the height of the wrapped texts
 * decides where the next part goes. A click on the button and the closing keys both end in
 * close(), which takes the alert off the native layer.
 */
#include "phone/AlertView.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace ombrix {

namespace {

constexpr Color PANEL_COLOR = 0xF7FAFB;
constexpr Color RULE_COLOR = 0xD5DFE3;
constexpr Color INK = 0x24343A;
constexpr Color ACTION_COLOR = 0x1389A5;
constexpr double SHADE = 0.45;

constexpr double WIDTH = 540;
constexpr double RADIUS = 24;
constexpr double MARGIN = 36;
constexpr double GAP = 10;
constexpr double RULE = 2;
constexpr double BUTTON_HEIGHT = 88;
constexpr double TITLE_SIZE = 34;
constexpr double MESSAGE_SIZE = 27;

Ref<TextField> addText(Sprite& parent, const std::string& text, TextFormat format, double top)
{
    format.align = Align::Center;
    // The height of 0 is just a start: the width is fixed at 540 - 2 * 36 = 468, and wrapping with
    // auto-size lets the text set the height.
    const auto field = parent.add<TextField>(format, Size { WIDTH - 2 * MARGIN, 0 });
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    field->setPosition(MARGIN, top);
    return field;
}

}

AlertView::AlertView(Texts texts)
    : _texts(std::move(texts))
{
}

void AlertView::init()
{
    const auto& stage = Stage::instance();
    setName(NAME);
    graphics().fillRect({ 0, 0, stage.stageWidth(), stage.stageHeight() }, { 0x000000, SHADE });

    const auto panel = add<Sprite>();
    panel->setName("panel");
    // With a title 40 high and a message 60 high, top goes from 36 to 86 to 182, and the panel
    // becomes 182 + 88 = 270 high.
    double top = MARGIN;
    top += addText(*panel, _texts.title, { .size = TITLE_SIZE, .color = INK, .bold = true }, top)->height() + GAP;
    top += addText(*panel, _texts.message, { .size = MESSAGE_SIZE, .color = INK }, top)->height() + MARGIN;
    addButton(*panel, top);

    const double height = top + BUTTON_HEIGHT;
    panel->graphics()
        .fill(Path::roundRect({ 0, 0, WIDTH, height }, RADIUS), PANEL_COLOR)
        .fillRect({ 0, top, WIDTH, RULE }, RULE_COLOR);
    panel->setPosition((stage.stageWidth() - WIDTH) / 2, std::round((stage.stageHeight() - height) / 2));

    // The focus is taken once the alert is on the stage, for onKey() to get the keys.
    on(Event::ADDED_TO_STAGE, this, [this] { Stage::instance().setFocus(retain(this)); });
    on(KeyEvent::DOWN, this, &AlertView::onKey);
}

void AlertView::addButton(Sprite& panel, double top)
{
    const auto button = panel.add<Sprite>();
    button->setName("button");
    button->setY(top);
    button->setTouchChildren(false);
    // Alpha 0 leaves the fill unseen but gives the button its full area, not just that of the
    // label.
    button->graphics().fillRect({ 0, 0, WIDTH, BUTTON_HEIGHT }, { PANEL_COLOR, 0 });
    const auto label = addText(*button, _texts.button, { .size = TITLE_SIZE, .color = ACTION_COLOR, .bold = true }, 0);
    label->setY((BUTTON_HEIGHT - label->height()) / 2);
    button->on(TouchEvent::CLICK, this, &AlertView::close);
}

void AlertView::onKey(KeyEvent& event)
{
    // Done for every key, also those that close nothing, so that the app beneath does not react.
    event.stopPropagation();
    event.preventDefault();
    if (event.key() == Key::Enter || event.key() == Key::Back)
        close();
}

void AlertView::close()
{
    Stage::instance().nativeLayer().removeChild(retain(this));
}

}
