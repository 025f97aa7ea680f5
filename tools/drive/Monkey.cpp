/*
 * Draws one random input after another and plays it through the Hand, the stage or the phone.
 * act() picks an action by weight, pauses, and counts down an outage that dropNetwork() may have
 * begun; at zero, awaitRecovery() demands that the app comes back to life. Whatever is random
 * comes from the one engine, so the order and number of draws are part of what a seed replays: an
 * added draw changes the rest of the run.
 */
#include "drive/Monkey.h"

#include "base/Lists.h"
#include "drive/Hand.h"
#include "phone/Phone.h"
#include "phone/SystemSheet.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeTextInput.h"

namespace ombrix::drive {

namespace {

constexpr std::array TEXTS { "a", "monkey", "monkey@example.com", " ", "Çığ Привет 日本語 😀", "<b>\"'%s{0}\\", "\n" };
// Back stands twice, so half of the key presses are Back.
constexpr std::array KEYS { Key::Enter, Key::Back, Key::Back, Key::Backspace };

/// Mostly too short for an animation to end.
constexpr std::array PAUSES { 0, 0, 50, 150, 400, 1500 };
constexpr double LONGEST_SWIPE = 600;
constexpr double LONGEST_ABSENCE = 30'000;
constexpr int LONGEST_OUTAGE = 25;

/// A minute, an hour, a day and a week: what passes between two sessions of a player.
constexpr std::array CALENDAR_JUMPS { 60'000.0, 3'600'000.0, 86'400'000.0, 604'800'000.0 };

bool listens(const DisplayObject& object)
{
    return object.hasListeners(TouchEvent::CLICK) || object.hasListeners(TouchEvent::DOWN);
}

/// What a player would take for a control. A screen may hear its buttons' taps through its stage.
bool looksTappable(const Sighting& sighting)
{
    return listens(*sighting.object) || dynamic_cast<const NativeTextInput*>(sighting.object.get())
        || sighting.path.ends_with("Button");
}

/// Whether a touch in its middle reaches the object, rather than something above it. A header that keeps its
/// children from touches and hears them itself is reached through the button drawn in it.
bool reaches(const Sighting& sighting)
{
    // The hit test answers with the deepest or topmost taker of the touch, which need not be the
    // sighting itself. Three cases count as reached: the same object, something inside it, and a
    // listening container around it that keeps touches from its children.
    const auto target = Stage::instance().touchTargetAt(sighting.area.center());
    if (!target)
        return false;
    if (target == sighting.object)
        return true;
    const auto* container = dynamic_cast<const Sprite*>(sighting.object.get());
    if (container && container->contains(*target))
        return true;
    const auto* hearer = dynamic_cast<const Sprite*>(target.get());
    return hearer && !hearer->touchChildren() && listens(*hearer) && sighting.object->name().ends_with("Button")
        && hearer->contains(*sighting.object);
}

bool isControl(const Sighting& sighting)
{
    return !sighting.isTransparent && looksTappable(sighting) && reaches(sighting);
}

/// Something visible that a touch reaches and something hears.
bool hasControl(const Scene& scene)
{
    return std::ranges::any_of(scene.sightings(), [](const Sighting& sighting) {
        if (sighting.isTransparent)
            return false;
        const auto target = Stage::instance().touchTargetAt(sighting.area.center());
        // The object under the touch may be a mere drawing, so the search climbs its parents until
        // one listens.
        for (const DisplayObject* hearer = target.get(); hearer; hearer = hearer->parent())
            if (listens(*hearer))
                return true;
        return false;
    });
}

}

Monkey::Monkey(Hand& hand, std::uint64_t seed)
    : _hand(hand)
    , _engine(seed)
{
}

void Monkey::act()
{
    // The shares add up to 1000, so a draw from 0 to 999 finds an action. A draw of 650 becomes
    // 130 after tapObject and 30 after tapAnywhere, which is below 110: a swipe. Whoever changes
    // one share must balance it with another.
    static constexpr std::pair<std::size_t, void (Monkey::*)()> PER_THOUSAND[] = {
        { 520, &Monkey::tapObject },
        { 100, &Monkey::tapAnywhere },
        { 110, &Monkey::swipe },
        { 80, &Monkey::scroll },
        { 70, &Monkey::type },
        { 90, &Monkey::pressKey },
        { 10, &Monkey::leaveAndReturn },
        { 15, &Monkey::dropNetwork },
        { 5, &Monkey::jumpCalendar },
    };

    ++_reached[textAt(Scene().summary(), "screen")];
    auto draw = below(1000);
    for (const auto& [share, action] : PER_THOUSAND) {
        if (draw < share) {
            (this->*action)();
            break;
        }
        draw -= share;
    }
    _hand.pass(PAUSES[below(PAUSES.size())]);

    // The act that drops the network counts as well: an outage of 1 ends after that act's own
    // pause, and one of 25 lasts for 24 more inputs.
    if (_offlineInputs > 0 && --_offlineInputs == 0)
        awaitRecovery();
}

void Monkey::finish()
{
    // The count is cleared before the wait, so a second call after a failure does not wait again.
    if (std::exchange(_offlineInputs, 0) > 0)
        awaitRecovery();
}

void Monkey::tapObject()
{
    const Scene scene;
    const auto areas = mapped(filtered(scene.sightings(), &isControl), &Sighting::area);
    // The areas are already clipped to what shows, so the point lies in the visible part of the
    // control. It may still hit something that covers a corner, since reaches() tests the middle
    // alone. A screen without controls gets a tap anywhere.
    _hand.tap(areas.empty() ? anyPoint() : pointIn(areas[below(areas.size())]));
}

void Monkey::tapAnywhere()
{
    _hand.tap(anyPoint());
}

void Monkey::swipe()
{
    // Both points are drawn in statements of their own: the order in which a call's arguments are
    // evaluated is unspecified, and the same seed could then give a different swipe.
    const Point from = anyPoint();
    const Point to = anyPoint();
    _hand.drag(from, to, upTo(LONGEST_SWIPE));
}

/// Along one axis, as a list or a photo is flicked.
void Monkey::scroll()
{
    const Point from = anyPoint();
    // Runs from minus half to plus half the stage height, for both axes. On a stage 800 high, a
    // draw of 100 gives -300, a flick up or to the left. The end may lie outside the stage.
    const double reach = upTo(Stage::instance().stageHeight()) - Stage::instance().stageHeight() / 2;
    const Point to = below(2) == 0 ? Point { from.x, from.y + reach } : Point { from.x + reach, from.y };
    _hand.drag(from, to, upTo(LONGEST_SWIPE));
}

void Monkey::type()
{
    if (!Stage::instance().focus()) {
        const Scene scene;
        const auto inputs = filtered(scene.sightings(), [](const Sighting& sighting) {
            return dynamic_cast<const NativeTextInput*>(sighting.object.get()) && reaches(sighting);
        });
        if (!inputs.empty())
            _hand.tap(inputs[below(inputs.size())].area.center());
    }
    // Goes straight to the stage, because Hand::type() throws without a focus, and there may still
    // be none here: no input was in reach, or the tap did not give it one.
    Stage::instance().typeText(TEXTS[below(TEXTS.size())]);
}

void Monkey::pressKey()
{
    // Bypasses Hand::press(), which throws for Back on a device without that key.
    Phone::instance().pressKey(KEYS[below(KEYS.size())]);
}

void Monkey::leaveAndReturn()
{
    Phone::instance().suspend();
    _hand.pass(upTo(LONGEST_ABSENCE));
    Phone::instance().resume();
}

void Monkey::dropNetwork()
{
    // An outage that is under way keeps its length; a second drop would otherwise prolong it.
    if (_offlineInputs > 0)
        return;
    _hand.setOnline(false);
    _offlineInputs = 1 + static_cast<int>(below(LONGEST_OUTAGE));
}

void Monkey::jumpCalendar()
{
    // The scale is drawn first, then a part of it, so at least one jump in four stays under a
    // minute. A single draw up to a week would hardly ever give a short one.
    _hand.jumpCalendar(upTo(CALENDAR_JUMPS[below(CALENDAR_JUMPS.size())]));
}

void Monkey::awaitRecovery()
{
    _hand.setOnline(true);
    _hand.until("a live screen without the loading veil after the network's return", [] {
        const Scene scene;
        // The phone's sheets lie over the veil: the game waits for the player's choice there.
        const bool isAsking = std::ranges::any_of(scene.sightings(),
            [](const Sighting& sighting) { return dynamic_cast<const SystemSheet*>(sighting.object.get()); });
        return (isAsking || !scene.isLoading()) && hasControl(scene);
    });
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
