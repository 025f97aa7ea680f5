#include "phone/SystemSheet.h"

#include "phone/KeyboardView.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/NativeTextInput.h"
#include "platform/native/SoftKeyboard.h"

namespace ombrix {

namespace {

constexpr Color PANEL_COLOR = 0xF7FAFB;
constexpr Color RULE_COLOR = 0xD5DFE3;
constexpr Color INK = 0x24343A;
constexpr Color QUIET_INK = 0x5D7077;
constexpr Color HINT_INK = 0x9AABB1;
constexpr Color ACTION_COLOR = 0x1389A5;
constexpr Color INPUT_COLOR = 0xFFFFFF;
constexpr double SHADE = 0.45;

constexpr double MARGIN = 36;
constexpr double GAP = 14;
constexpr double RADIUS = 28;
constexpr double RULE = 2;
constexpr double ROW_HEIGHT = 92;
constexpr double INPUT_HEIGHT = 76;
constexpr double TITLE_SIZE = 32;
constexpr double MESSAGE_SIZE = 27;
constexpr double CHOICE_SIZE = 31;

Ref<TextField> addText(Sprite& parent, const std::string& text, TextFormat format, double width, double top)
{
    format.align = Align::Center;
    const auto field = parent.add<TextField>(format, Size { width, 0 });
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    field->setPosition(MARGIN, top);
    return field;
}

}

SystemSheet::SystemSheet(Content content, Answer answer)
    : _content(std::move(content))
    , _answer(std::move(answer))
{
}

/// Beneath the soft keyboard, which must stay over the sheet's input, and above everything else of the app's.
Ref<SystemSheet> SystemSheet::open(Content content, Answer answer)
{
    auto& layer = Stage::instance().nativeLayer();
    const auto keyboard = layer.findChild(KeyboardView::NAME);
    const auto sheet = make<SystemSheet>(std::move(content), std::move(answer));
    layer.addChildAt(sheet, keyboard ? layer.childIndex(*keyboard) : layer.numChildren());
    sheet->attachInput();
    return sheet;
}

void SystemSheet::init()
{
    const auto& stage = Stage::instance();
    const double width = stage.stageWidth();
    const double textWidth = width - 2 * MARGIN;
    setName(_content.name);
    const auto shade = add<Sprite>();
    shade->setName("shade");
    shade->graphics().fillRect({ 0, 0, width, stage.stageHeight() }, { 0x000000, SHADE });
    shade->on(TouchEvent::CLICK, this, [this] { answer("cancel"); });

    const auto panel = add<Sprite>();
    panel->setName("panel");
    const auto ground = panel->add<Sprite>();
    double top = MARGIN;
    top += addText(*panel, _content.title, { .size = TITLE_SIZE, .color = INK, .bold = true }, textWidth, top)
               ->height();
    if (!_content.message.empty())
        top += GAP
            + addText(*panel, _content.message, { .size = MESSAGE_SIZE, .color = QUIET_INK }, textWidth, top + GAP)
                  ->height();
    top += MARGIN;

    if (!_content.inputHint.empty()) {
        _inputTop = top;
        ground->graphics().fill(Path::roundRect({ MARGIN, top, textWidth, INPUT_HEIGHT }, RADIUS / 2), INPUT_COLOR);
        _hint = panel->add<TextField>(TextFormat { .size = MESSAGE_SIZE, .color = HINT_INK }, Size { textWidth, 0 });
        _hint->setAutoSize(AutoSize::Left);
        _hint->setText(_content.inputHint);
        _hint->setPosition(2 * MARGIN, top + (INPUT_HEIGHT - _hint->height()) / 2);
        top += INPUT_HEIGHT + GAP;
    }
    for (const auto& choice : _content.choices)
        top = addButton(*panel, *ground, choice, top);
    top = addButton(*panel, *ground, { .name = "cancel", .label = "Cancel" }, top);

    panel->graphics().fill(Path::roundRect({ 0, 0, width, top + RADIUS }, RADIUS), PANEL_COLOR);
    _panel = panel;
    _panelHeight = top;
    place();
    SoftKeyboard::instance().changed.add(this, &SystemSheet::place);
    on(Event::ADDED_TO_STAGE, this, [this] {
        if (!_input)
            Stage::instance().setFocus(retain(this));
    });
    on(KeyEvent::DOWN, this, &SystemSheet::onKey);
}

void SystemSheet::attachInput()
{
    if (_inputTop < 0)
        return;
    _input = make<NativeTextInput>();
    _input->setName(_content.name + ".input");
    _input->setFormat({ .size = MESSAGE_SIZE, .color = INK });
    _input->autoCapitalize = AutoCapitalize::Sentence;
    _input->changed.add(this, [this] { _hint->setVisible(_input->text().empty()); });
    _input->attachAbove(*this);
    place();
    _input->assignFocus();
}

/// On the keyboard while it is up, as its input must stay in sight.
void SystemSheet::place()
{
    const auto& keyboard = SoftKeyboard::instance();
    const double bottom = keyboard.isUp() ? keyboard.rect().y : Stage::instance().stageHeight();
    const double panelTop = std::round(bottom - _panelHeight);
    _panel->setY(panelTop);
    if (_input)
        _input->setViewport({ 2 * MARGIN, panelTop + _inputTop + GAP, Stage::instance().stageWidth() - 4 * MARGIN,
            INPUT_HEIGHT - 2 * GAP });
}

double SystemSheet::addButton(Sprite& panel, Sprite& ground, const Choice& choice, double top)
{
    const double width = Stage::instance().stageWidth();
    ground.graphics().fillRect({ 0, top, width, RULE }, RULE_COLOR);
    const auto button = panel.add<Sprite>();
    button->setName(choice.name);
    button->setY(top + RULE);
    button->setTouchChildren(false);
    button->graphics().fillRect({ 0, 0, width, ROW_HEIGHT }, { PANEL_COLOR, 0 });
    const bool isCancel = choice.name == "cancel";
    const auto label = addText(*button, choice.label,
        { .size = CHOICE_SIZE, .color = isCancel ? QUIET_INK : ACTION_COLOR, .bold = choice.isMain },
        width - 2 * MARGIN, 0);
    label->setY((ROW_HEIGHT - label->height()) / 2);
    button->on(TouchEvent::CLICK, this, [this, name = choice.name] { answer(name); });
    return top + RULE + ROW_HEIGHT;
}

void SystemSheet::onKey(KeyEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    if (event.key() == Key::Back)
        answer("cancel");
}

void SystemSheet::answer(const std::string& choice)
{
    if (!_answer)
        return;
    const auto answer = std::exchange(_answer, nullptr);
    const std::string input = _input ? _input->text() : "";
    if (_input)
        _input->detach();
    Stage::instance().nativeLayer().removeChild(retain(this));
    answer(choice, input);
}

}
