/*
 * Shows a modal panel on the native layer, with a title and, as the content asks, a message, a
 * picture, rows, a text input and buttons. show puts it in place, and only then is the input
 * attached, because that goes above the sheet. init stacks the parts from the top down, each
 * returning or adding its height, and place moves the finished panel whenever the keyboard
 * changes. A tap or a key ends in choose, which closes the sheet and reports the choice.
 */
#include "phone/SystemSheet.h"

#include "phone/KeyboardView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/NativeTextInput.h"
#include "platform/native/SoftKeyboard.h"

namespace ombrix {

namespace {

constexpr Color PANEL_COLOR = 0xF7FAFB;
constexpr Color RULE_COLOR = 0xD5DFE3;
constexpr Color INK = 0x24343A;
constexpr Color QUIET_INK = 0x6B7C83;
constexpr Color HINT_INK = 0x9AABB1;
constexpr Color ACTION_COLOR = 0x1389A5;
constexpr Color INPUT_COLOR = 0xFFFFFF;
constexpr double SHADE = 0.45;

constexpr double WIDTH = 540;
constexpr double RADIUS = 24;
constexpr double MARGIN = 36;
constexpr double GAP = 10;
constexpr double RULE = 2;
constexpr double BUTTON_HEIGHT = 88;
constexpr double ROW_HEIGHT = 54;
constexpr double INPUT_HEIGHT = 76;
constexpr double TITLE_SIZE = 34;
constexpr double MESSAGE_SIZE = 27;
constexpr double ROW_SIZE = 25;
constexpr double PICTURE_HEIGHT = 320;

// The field grows to the height of its wrapped text, which callers read from the result to find
// where the next part starts.
Ref<TextField> addText(Sprite& parent, const std::string& text, const TextFormat& format, double top,
    double left = MARGIN, double width = WIDTH - 2 * MARGIN)
{
    const auto field = parent.add<TextField>(format, Size { width, 0 });
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    field->setPosition(left, top);
    return field;
}

}

SystemSheet::SystemSheet(Content content, Answer answer)
    : _content(std::move(content))
    , _answer(std::move(answer))
{
}

void SystemSheet::show(Content content, Answer answer)
{
    auto& layer = Stage::instance().nativeLayer();
    const auto keyboard = layer.findChild(KeyboardView::NAME);
    const auto sheet = make<SystemSheet>(std::move(content), std::move(answer));
    // At the keyboard's index the sheet lands just below it and above earlier sheets, so the
    // keyboard stays in reach. Without a keyboard it goes on top.
    layer.addChildAt(sheet, keyboard ? layer.childIndex(*keyboard) : layer.numChildren());
    sheet->attachInput();
}

// Gives the index of the lowest sheet or keyboard. A view inserted there lies under both; with
// neither present it goes to the end of the layer.
int SystemSheet::appViewIndex()
{
    const auto& layer = Stage::instance().nativeLayer();
    for (int index = 0; index < layer.numChildren(); ++index) {
        const auto child = layer.childAt(index);
        if (as<SystemSheet>(child) || child->name() == KeyboardView::NAME)
            return index;
    }
    return layer.numChildren();
}

void SystemSheet::init()
{
    const auto& stage = Stage::instance();
    setName(_content.name);
    graphics().fillRect({ 0, 0, stage.stageWidth(), stage.stageHeight() }, { 0x000000, SHADE });

    const auto panel = add<Sprite>();
    panel->setName("panel");
    double top = MARGIN;
    top += addText(
               *panel, _content.title, { .size = TITLE_SIZE, .color = INK, .bold = true, .align = Align::Center }, top)
               ->height()
        + GAP;
    if (!_content.message.empty())
        top += addText(*panel, _content.message, { .size = MESSAGE_SIZE, .color = INK, .align = Align::Center }, top)
                   ->height()
            + GAP;
    // The part before has already left one GAP below itself, so it is taken off the margin.
    top = addRows(*panel, addPicture(*panel, top)) + MARGIN - GAP;

    if (!_content.inputHint.empty()) {
        // A value of 0 or more marks a sheet with an input; attachInput and the drawing below go
        // by that.
        _inputTop = top - GAP;
        _hint = addText(*panel, _content.inputHint, { .size = MESSAGE_SIZE, .color = HINT_INK }, 0, MARGIN + GAP);
        _hint->setY(_inputTop + (INPUT_HEIGHT - _hint->height()) / 2);
        top = _inputTop + INPUT_HEIGHT + MARGIN;
    }

    // The places are kept until the panel is painted, as its fill needs the final height and would
    // cover rules drawn earlier.
    std::vector<double> rules;
    for (const auto& choice : _content.choices) {
        rules.push_back(top);
        addButton(*panel, choice, top);
        top += BUTTON_HEIGHT;
    }

    panel->graphics().fill(Path::roundRect({ 0, 0, WIDTH, top }, RADIUS), PANEL_COLOR);
    for (const double rule : rules)
        panel->graphics().fillRect({ 0, rule, WIDTH, RULE }, RULE_COLOR);
    if (_inputTop >= 0) {
        const Rect box { MARGIN, _inputTop, WIDTH - 2 * MARGIN, INPUT_HEIGHT };
        // The border is two nested shapes: the inner one is 2 smaller on each side, and its radius
        // of 10 instead of 12 keeps the corners even.
        panel->graphics()
            .fill(Path::roundRect(box, RADIUS / 2), RULE_COLOR)
            .fill(Path::roundRect(
                      { box.x + RULE, box.y + RULE, box.width - 2 * RULE, box.height - 2 * RULE }, RADIUS / 2 - RULE),
                INPUT_COLOR);
    }
    _panel = panel;
    _panelHeight = top;
    place();
    SoftKeyboard::instance().changed.add(this, &SystemSheet::place);
    // The sheet needs the focus to receive keys. When it is first shown there is no input yet, so
    // it takes the focus, and attachInput then hands it on.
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
    // The hint belongs to the panel, not to the input, so it has to be hidden by hand while there
    // is text.
    _input->changed.add(this, [this] { _hint->setVisible(_input->text().empty()); });
    _input->attachAbove(*this);
    place();
    _input->assignFocus();
}

void SystemSheet::place()
{
    const auto& stage = Stage::instance();
    const auto& keyboard = SoftKeyboard::instance();
    const double middle = (stage.stageHeight() - _panelHeight) / 2;
    // A panel 400 high on a stage of 960 stands at 280. With a keyboard from 528 down it moves to
    // 128, so that its lower edge meets the keyboard; one that already ends higher stays in the
    // middle.
    const double top = std::round(keyboard.isUp() ? std::min(middle, keyboard.rect().y - _panelHeight) : middle);
    const double left = (stage.stageWidth() - WIDTH) / 2;
    _panel->setPosition(left, top);
    // The input is no child of the panel, so it is moved along in stage coordinates.
    if (_input)
        _input->setViewport(
            { left + MARGIN + GAP, top + _inputTop + GAP, WIDTH - 2 * (MARGIN + GAP), INPUT_HEIGHT - 2 * GAP });
}

// Returns where the next part starts, which without a picture is the unchanged top. The check for
// a width of 0 also keeps the scale from dividing by it.
double SystemSheet::addPicture(Sprite& panel, double top)
{
    if (!_content.picture || _content.picture->width() == 0)
        return top;
    const auto picture = panel.add<Bitmap>(_content.picture);
    const Rect size = _content.picture->rect();
    // The tighter limit wins: 936 by 320 gives min(0.5, 1) and is shown at 468 by 160. Small
    // pictures are enlarged in the same way.
    const double scale = std::min((WIDTH - 2 * MARGIN) / size.width, PICTURE_HEIGHT / size.height);
    picture->setScale(scale);
    picture->setPosition(std::round((WIDTH - size.width * scale) / 2), top + GAP);
    return top + size.height * scale + 3 * GAP;
}

double SystemSheet::addRows(Sprite& panel, double top)
{
    for (const auto& row : _content.rows) {
        const double width = (WIDTH - 2 * MARGIN) / 2;
        panel.graphics().fillRect({ MARGIN, top, WIDTH - 2 * MARGIN, RULE / 2 }, RULE_COLOR);
        addText(panel, row.text, { .size = ROW_SIZE, .color = INK, .align = Align::Left }, top + GAP);
        addText(panel, row.detail, { .size = ROW_SIZE, .color = QUIET_INK, .align = Align::Right }, top + GAP,
            MARGIN + width, width);
        top += ROW_HEIGHT;
    }
    return top;
}

void SystemSheet::addButton(Sprite& panel, const Choice& choice, double top)
{
    const auto button = panel.add<Sprite>();
    button->setName(choice.name);
    button->setY(top);
    button->setTouchChildren(false);
    button->graphics().fillRect({ 0, 0, WIDTH, BUTTON_HEIGHT }, { PANEL_COLOR, 0 });
    // Compares addresses, so the choice must be the element of _content.choices itself, not a
    // copy. The last of several is the quiet one; a single choice looks like an action.
    const bool givesUp = &choice == &_content.choices.back() && _content.choices.size() > 1;
    const auto label = addText(*button, choice.label,
        { .size = TITLE_SIZE,
            .color = givesUp ? QUIET_INK : ACTION_COLOR,
            .bold = choice.isMain || !givesUp,
            .align = Align::Center },
        0);
    label->setY((BUTTON_HEIGHT - label->height()) / 2);
    button->on(TouchEvent::CLICK, this, [this, choice] { choose(choice); });
}

// Keys stop here even when they do nothing, so they do not reach what lies under the sheet. Enter
// stands for the first choice and Back for the last, which gives the order of the choices a
// meaning.
void SystemSheet::onKey(KeyEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    if (_content.choices.empty())
        return;
    if (event.key() == Key::Enter)
        choose(_content.choices.front());
    else if (event.key() == Key::Back)
        choose(_content.choices.back());
}

void SystemSheet::choose(const Choice& choice)
{
    // Once the sheet is off the layer, a second tap or key has no effect.
    if (!parent())
        return;
    // Read before the input is detached; a sheet without one answers with an empty text.
    const std::string typed = _input ? _input->text() : "";
    if (_input)
        _input->detach();
    Stage::instance().nativeLayer().removeChild(retain(this));
    // Both callbacks run after the removal, so a sheet that they show does not meet this one on
    // the layer. The choice's own comes first.
    if (choice.chosen)
        choice.chosen();
    // The exchange empties _answer before the call, so it is given at most once.
    if (const auto answer = std::exchange(_answer, nullptr))
        answer(choice.name, typed);
}

}
