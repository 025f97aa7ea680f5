#include "drive/Monkey.h"

#include "base/Lists.h"
#include "drive/Rig.h"
#include "drive/Scene.h"
#include "platform/display/Stage.h"

namespace ombrix::drive {

namespace {

constexpr std::array TEXTS { "a", "monkey", "monkey@example.com", " ", "Çığ Привет 日本語 😀", "<b>\"'%s{0}\\", "\n" };
constexpr std::array KEYS { Key::Enter, Key::Back, Key::Back, Key::Backspace };

/// Mostly too short for an animation to end.
constexpr std::array PAUSES { 0, 0, 50, 150, 400, 1500 };
constexpr double LONGEST_SWIPE = 600;
constexpr double LONGEST_ABSENCE = 30'000;

}

Monkey::Monkey(Rig& rig, std::uint64_t seed)
    : _rig(rig)
    , _engine(seed)
{
}

void Monkey::act()
{
    static constexpr std::pair<std::size_t, void (Monkey::*)()> PERCENTAGES[] = {
        { 55, &Monkey::tapObject },
        { 15, &Monkey::tapAnywhere },
        { 17, &Monkey::swipe },
        { 6, &Monkey::type },
        { 6, &Monkey::pressKey },
        { 1, &Monkey::leaveAndReturn },
    };

    auto draw = below(100);
    for (const auto& [percentage, action] : PERCENTAGES) {
        if (draw < percentage) {
            (this->*action)();
            break;
        }
        draw -= percentage;
    }
    _rig.pass(PAUSES[below(PAUSES.size())]);
}

void Monkey::tapObject()
{
    const auto areas
        = mapped(filtered(Scene().sightings(),
                     [](const Sighting& sighting) { return sighting.object->hasListeners(TouchEvent::CLICK); }),
            &Sighting::area);
    _rig.tap(areas.empty() ? anyPoint() : pointIn(areas[below(areas.size())]));
}

void Monkey::tapAnywhere()
{
    _rig.tap(anyPoint());
}

void Monkey::swipe()
{
    const Point from = anyPoint();
    const Point to = anyPoint();
    _rig.drag(from, to, upTo(LONGEST_SWIPE));
}

void Monkey::type()
{
    Stage::instance().typeText(TEXTS[below(TEXTS.size())]);
}

void Monkey::pressKey()
{
    Phone::instance().pressKey(KEYS[below(KEYS.size())]);
}

void Monkey::leaveAndReturn()
{
    Phone::instance().suspend();
    _rig.pass(upTo(LONGEST_ABSENCE));
    Phone::instance().resume();
}

double Monkey::upTo(double limit)
{
    return std::uniform_real_distribution(0.0, limit)(_engine);
}

Point Monkey::pointIn(const Rect& area)
{
    return area.topLeft() + Point { upTo(area.width), upTo(area.height) };
}

Point Monkey::anyPoint()
{
    return pointIn({ 0, 0, Stage::instance().stageWidth(), Stage::instance().stageHeight() });
}

}
