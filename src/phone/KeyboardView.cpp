/*
 * Draws the keyboard and turns touches on its keys into text and key presses for the stage.
 * SoftKeyboard decides when it is up: its changed signal leads to follow, which redraws the keys
 * and starts a slide that runs frame by frame until the board has arrived. The keys are built anew
 * from the page, the shift state and the current input at every turnTo, so a key keeps no state of
 * its own. A released key goes by its name to press, which types, sends a key, or changes the page
 * or the shift.
 */
#include "phone/KeyboardView.h"

#include "base/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/NativeTextInput.h"
#include "platform/native/SoftKeyboard.h"

namespace ombrix {

namespace {

constexpr Color BOARD_COLOR = 0xD5DFE3;
constexpr Color KEY_COLOR = 0xFFFFFF;
constexpr Color FUNCTION_COLOR = 0xB4C3C9;
constexpr Color ACTION_COLOR = 0x1389A5;
constexpr Color EDGE_COLOR = 0x93A1A2;
constexpr Color INK = 0x24343A;
constexpr Tint PRESSED { INK, 0.2 };

/// A row is this many letter keys wide.
constexpr double COLUMNS = 10;
// Half of it is cut from each side of a key's cell, so neighbouring keys stand 10 apart.
constexpr double GAP = 10;
constexpr double RADIUS = 10;
constexpr double EDGE = 3;
constexpr double CHARACTER_SIZE = 38;
constexpr double WORD_SIZE = 28;
constexpr double ICON_THICKNESS = 3;

/// The share of the remaining way that the slide covers in a frame.
constexpr double SLIDE_RATE = 0.45;

// The third row of either page has seven characters, which with two keys of 1.5 columns beside
// them make the full 10.
constexpr std::array LETTER_ROWS { "qwertyuiop", "asdfghjkl", "zxcvbnm" };
constexpr std::array DIGIT_ROWS { "1234567890", "-/:;()$&@\"", ".,?!'_+" };

// The lookup in rows() uses at(), which throws for a label without an entry here.
const std::map<ReturnKeyLabel, std::string> RETURN_LABELS {
    { ReturnKeyLabel::Default, "return" },
    { ReturnKeyLabel::Go, "Go" },
    { ReturnKeyLabel::Next, "Next" },
};

// The icons are drawn around (0, 0), which addKey places at the centre of the key.
Path shiftIcon()
{
    return Path::polygon({ { 0, -15 }, { 16, 2 }, { 7, 2 }, { 7, 13 }, { -7, 13 }, { -7, 2 }, { -16, 2 } });
}

Path backspaceIcon()
{
    auto icon = Path::polygon({ { -20, 0 }, { -8, -13 }, { 19, -13 }, { 19, 13 }, { -8, 13 } });
    return icon.moveTo({ -1, -5 }).lineTo({ 9, 5 }).moveTo({ 9, -5 }).lineTo({ -1, 5 });
}

Path hideIcon()
{
    return Path().moveTo({ -13, -6 }).lineTo({ 0, 7 }).lineTo({ 13, -6 });
}

}

// A key before it is drawn. It shows its label or its icon; addKey skips whichever is empty, and
// the space key has neither.
struct KeyboardView::Cap {
    std::string name;
    double columns = 1;
    Color color = KEY_COLOR;
    std::string label;
    Path icon;
};

void KeyboardView::init()
{
    on(TouchEvent::DOWN, this, [this] { _hasTouch = true; });
    for (const auto* type : { &TouchEvent::UP, &TouchEvent::RELEASE_OUTSIDE })
        on(*type, this, [this] { _hasTouch = false; });
    setName(NAME);
    setVisible(false);
    setY(Stage::instance().stageHeight());
    setCacheAsBitmap(true);
    SoftKeyboard::instance().changed.add(this, &KeyboardView::follow);
}

// Touches are refused as soon as the keyboard goes down, while the board stays visible until slide
// has taken it out. Coming up, it starts on the letters again, whatever page was left.
void KeyboardView::follow()
{
    const auto& keyboard = SoftKeyboard::instance();
    setTouchable(keyboard.isUp());
    if (keyboard.isUp()) {
        _size = keyboard.rect().size();
        setVisible(true);
        turnTo(Page::Letters, startsSentence());
    }
    on(Event::FRAME, this, &KeyboardView::slide);
}

void KeyboardView::slide()
{
    const auto& keyboard = SoftKeyboard::instance();
    const double target = Stage::instance().stageHeight() - keyboard.rect().height;
    // With a stage 960 high and a keyboard of 432 the target is 528: from 960 the board goes to
    // 766, then to 659, in ever smaller steps.
    setY(std::round(std::lerp(y(), target, SLIDE_RATE)));
    // A distance of 1 has to count as arrived: from there a step of 0.45 is rounded back to the
    // same pixel, and the slide would not end.
    if (std::abs(y() - target) > 1)
        return;
    setY(target);
    setVisible(keyboard.isUp());
    off(Event::FRAME, this);
}

void KeyboardView::drawKeys()
{
    removeChildren();
    graphics().clear().fillRect({ 0, 0, _size.width, _size.height }, BOARD_COLOR);

    const auto layout = rows();
    // On a board 640 wide a column is 63. Ten of them leave 5 at each side, and the half gap
    // inside the outer cells makes that 10.
    const double columnWidth = (_size.width - GAP) / COLUMNS;
    const double rowHeight = (_size.height - 2 * GAP) / static_cast<double>(layout.size());
    double top = GAP;
    for (const auto& row : layout) {
        double columns = 0;
        for (const auto& cap : row)
            columns += cap.columns;
        // Shorter rows are centred: nine letters start half a column further in than ten.
        double left = (_size.width - columns * columnWidth) / 2;
        for (const auto& cap : row) {
            addKey(cap, { left, top, cap.columns * columnWidth, rowHeight });
            left += cap.columns * columnWidth;
        }
        top += rowHeight;
    }
}

// Needs a current input in SoftKeyboard, since its type and return label shape the last row.
std::vector<std::vector<KeyboardView::Cap>> KeyboardView::rows() const
{
    const auto input = SoftKeyboard::instance().input();
    const bool showsLetters = _page == Page::Letters;
    const auto character = [this](char c) {
        const std::string text = _isShifted ? toUpper({ &c, 1 }) : std::string(1, c);
        return Cap { .name = text, .label = text };
    };

    std::vector<std::vector<Cap>> rows;
    for (const std::string_view characters : showsLetters ? LETTER_ROWS : DIGIT_ROWS)
        std::ranges::transform(characters, std::back_inserter(rows.emplace_back()), character);

    const Cap shift { "shift", 1.5, _isShifted ? KEY_COLOR : FUNCTION_COLOR, "", shiftIcon() };
    // The digits have "#" where the letters have shift, at the same width, so the row still fills
    // 10 columns.
    rows.back().insert(rows.back().begin(), showsLetters ? shift : Cap { "#", 1.5, KEY_COLOR, "#" });
    rows.back().push_back({ "backspace", 1.5, FUNCTION_COLOR, "", backspaceIcon() });

    const bool isEmail = input->keyboardType == KeyboardType::Email;
    const bool hasAction = input->returnKeyLabel != ReturnKeyLabel::Default;
    // These widths add up to 10 as well: 1.5 + 1.25 + 1 + 3.25 + 1 + 2. A change to one has to be
    // made up by another.
    rows.push_back({
        { "page", 1.5, FUNCTION_COLOR, showsLetters ? "123" : "ABC" },
        { "hide", 1.25, FUNCTION_COLOR, "", hideIcon() },
        character(isEmail ? '@' : ','),
        { "space", 3.25 },
        character('.'),
        { "enter", 2, hasAction ? ACTION_COLOR : FUNCTION_COLOR, RETURN_LABELS.at(input->returnKeyLabel) },
    });
    return rows;
}

void KeyboardView::addKey(const Cap& cap, const Rect& cell)
{
    const auto key = add<Sprite>();
    key->setName(cap.name);
    key->setPosition(cell.center());
    key->setTouchChildren(false);

    // The cell is moved so that its centre is the key's origin.
    const Rect area = cell.translated(cell.center() * -1);
    const Rect face = area.inflated(-GAP / 2);
    const Color ink = cap.color == ACTION_COLOR ? KEY_COLOR : INK;
    // The transparent fill extends the key over its whole cell, so a touch in the gap still
    // belongs to a key. The edge is the same shape as the face, 3 lower and painted first, so only
    // its bottom shows.
    key->graphics()
        .fillRect(area, { BOARD_COLOR, 0 })
        .fill(Path::roundRect(face.translated({ 0, EDGE }), RADIUS), EDGE_COLOR)
        .fill(Path::roundRect(face, RADIUS), cap.color);
    if (!cap.icon.segments().empty())
        key->graphics().stroke(cap.icon, ink, ICON_THICKNESS);

    if (!cap.label.empty()) {
        const double size = cap.label.size() == 1 ? CHARACTER_SIZE : WORD_SIZE;
        const double height = size * TextField::LINE_HEIGHT + 2 * TextField::GUTTER;
        const auto label = key->add<TextField>(
            TextFormat { .size = size, .color = ink, .align = Align::Center }, Size { face.width, height });
        label->setText(cap.label);
        label->setPosition(face.x, -height / 2);
    }

    key->on(TouchEvent::OVER, this, [](TouchEvent& touch) { touch.currentTarget().setTint(PRESSED); });
    key->on(TouchEvent::OUT, this, [](TouchEvent& touch) { touch.currentTarget().setTint(std::nullopt); });
    key->on(TouchEvent::UP, this, [this](TouchEvent& touch) {
        // The tint goes first, because press may redraw the board and remove this key.
        touch.currentTarget().setTint(std::nullopt);
        // The board's own UP listener clears the flag, so a key has to read it before that one
        // runs.
        if (_hasTouch)
            press(touch.currentTarget().name());
    });
}

// A redraw through turnTo removes the released key too, so the name is not read after that call.
void KeyboardView::press(const std::string& name)
{
    auto& stage = Stage::instance();
    if (name == "shift") {
        turnTo(_page, !_isShifted);
    } else if (name == "page") {
        turnTo(_page == Page::Letters ? Page::Digits : Page::Letters, false);
    } else if (name == "hide") {
        SoftKeyboard::instance().dismiss();
    } else if (name == "enter" || name == "backspace") {
        stage.keyDown(name == "enter" ? Key::Enter : Key::Backspace);
    } else {
        stage.typeText(name == "space" ? " " : name);
        // Shift corrects itself after each typed character: after "Hello. " it turns on, and after
        // the next letter off again, which also makes a shift set by hand last for one character.
        // isUp is asked first, because startsSentence needs an input.
        if (SoftKeyboard::instance().isUp() && _isShifted != startsSentence())
            turnTo(_page, !_isShifted);
    }
}

void KeyboardView::turnTo(Page page, bool isShifted)
{
    _page = page;
    _isShifted = isShifted;
    drawKeys();
}

// The space after the mark counts: "Hi." does not start a sentence, "Hi. " does, and so does an
// empty text.
bool KeyboardView::startsSentence() const
{
    const auto input = SoftKeyboard::instance().input();
    const auto& text = input->text();
    return input->autoCapitalize == AutoCapitalize::Sentence
        && (text.empty() || text.ends_with(". ") || text.ends_with("? ") || text.ends_with("! "));
}

}
