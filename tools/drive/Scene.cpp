/*
 * Walks the stage once, in the constructor, into a flat list of sightings from the bottom up, from
 * which find(), tree() and texts() answer. survey() hands path, clipping and flags down by value,
 * so one branch does not affect its siblings. The loading state, the layers' classes and the
 * bounds in tree() are read from the live objects instead, so a Scene belongs to its moment: take
 * a new one after time has passed.
 */
#include "drive/Scene.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "phone/KeyboardView.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/qt/HtmlPage.h"

#include <QRegularExpression>

namespace ombrix::drive {

namespace {

constexpr std::array PLAIN_CLASSES { "Shape", "Sprite", "Bitmap" };

std::string textOf(const Ref<DisplayObject>& object)
{
    // One dot for each code point, not for each byte: "é" takes two bytes in UTF-8 and shows one
    // dot.
    if (const auto field = as<TextField>(object))
        return field->isPassword() ? fromCodePoints(std::u32string(toCodePoints(field->text()).size(), U'•'))
                                   : field->text();
    const auto page = as<HtmlPage>(object);
    return page ? page->plainText() : "";
}

bool fitsPattern(const std::string& text, const std::string& pattern)
{
    const auto simplified = [](const std::string& any) { return QString::fromStdString(any).simplified(); };
    if (!contains(pattern, "*"))
        return simplified(text) == simplified(pattern);
    // The pattern is escaped first, so its other signs stand for themselves, and then the escaped
    // star becomes ".*": "Level *" matches "Level 12" but not "Next Level 12". The text is
    // simplified too, which leaves no line break for the dot to stop at.
    const auto expression = QRegularExpression::escape(simplified(pattern)).replace("\\*", ".*");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(simplified(text)).hasMatch();
}

/// The classes of a layer's visible children.
std::vector<std::string> classesIn(const char* layerName)
{
    const auto layer = Stage::instance().findChild<Sprite>(layerName);
    return layer ? mapped(filtered(layer->children(), &DisplayObject::isShown), &DisplayObject::className)
                 : std::vector<std::string>();
}

Rect maskArea(const DisplayObject& object)
{
    const auto& mask = *object.mask();
    // A mask outside the display list has no parent to place it, so its bounds are read in the
    // coordinates of the masked object's parent. That object must have a parent, as the children
    // that survey() visits do.
    return mask.parent() ? mask.stageBounds() : object.parent()->globalMatrix().mapRect(mask.bounds());
}

}

bool Target::matches(const Sighting& sighting) const
{
    if (kind == Kind::Text)
        return !sighting.text.empty() && !sighting.isTransparent && !sighting.isOnKeyboard
            && fitsPattern(sighting.text, value);
    // The leading dots make the value match whole names: "okButton" fits "menu.okButton" but not
    // "menu.bookButton". A nameless object carries its ancestor's path, so without the first test
    // it would pass for that ancestor.
    const bool isNamedSo = !sighting.object->name().empty() && ("." + sighting.path).ends_with("." + value);
    return isNamedSo || sighting.object->className() == value;
}

Scene::Scene()
{
    auto& stage = Stage::instance();
    const Sighting screen { .area = { 0, 0, stage.stageWidth(), stage.stageHeight() } };
    // The native layer comes second, so its objects count as lying above the stage's.
    for (const Sprite* layer : { static_cast<Sprite*>(&stage), &stage.nativeLayer() }) {
        for (const auto& child : layer->children())
            survey(child, screen);
    }
}

void Scene::survey(const Ref<DisplayObject>& object, Sighting inherited)
{
    // Leaves out the whole branch. An alpha of zero does not: such objects stay in the list,
    // marked as transparent, since they can be touched.
    if (!object->isVisible() || object->isMask())
        return;

    if (!object->name().empty())
        inherited.path += (inherited.path.empty() ? "" : ".") + object->name();
    if (object->scrollRect())
        inherited.area = inherited.area.intersected(object->stageBounds());
    if (object->mask())
        inherited.area = inherited.area.intersected(maskArea(*object));
    inherited.isTransparent |= object->alpha() <= 0;

    // An object with nothing left to see is not listed, but its children are still visited. Only
    // scroll rectangles and masks narrow the area handed down, not the object's own bounds.
    if (const Rect area = inherited.area.intersected(object->stageBounds()); !area.isEmpty())
        _sightings.push_back(
            { object, inherited.path, textOf(object), area, inherited.isTransparent, inherited.isOnKeyboard });

    // Set after the object itself is listed, so the keyboard appears in tree() as one entry and
    // its keys do not.
    inherited.isOnKeyboard |= as<KeyboardView>(object) != nullptr;
    if (const auto sprite = as<Sprite>(object)) {
        for (const auto& child : sprite->children())
            survey(child, inherited);
    }
}

const Sighting* Scene::find(const Target& target) const
{
    const Sighting* best = nullptr;
    for (const auto& sighting : _sightings) {
        // A later match replaces an earlier one unless that would trade a visible one for a
        // transparent one. Visible A, then transparent B, gives A; a visible C after them gives C.
        if (target.matches(sighting) && (!best || best->isTransparent || !sighting.isTransparent))
            best = &sighting;
    }
    return best;
}

const Sighting& Scene::get(const Target& target) const
{
    if (const auto* sighting = find(target))
        return *sighting;
    throw std::runtime_error(target.value + " is not on the screen");
}

bool Scene::shows(const Target& target) const
{
    const auto* sighting = find(target);
    return sighting && !sighting->isTransparent;
}

bool Scene::isLoading() const
{
    // A stage without that layer counts as not loading.
    const auto veil = Stage::instance().findChild(LOADING_LAYER);
    return veil && veil->isVisible();
}

Json Scene::summary() const
{
    const auto screens = classesIn(SCREEN_LAYER);
    // The last shown child lies on top, so it is the current screen; without one the answer is
    // null.
    return {
        { "screen", screens.empty() ? Json() : Json(screens.back()) },
        { "popups", classesIn(POP_UP_LAYER) },
        { "loading", isLoading() },
        { "keyboard", SoftKeyboard::instance().isUp() },
    };
}

Json Scene::tree() const
{
    auto objects = Json::array();
    for (const auto& sighting : _sightings) {
        const auto& object = *sighting.object;
        const bool isPlain
            = object.name().empty() && sighting.text.empty() && includes(PLAIN_CLASSES, object.className());
        if (isPlain || sighting.isOnKeyboard)
            continue;

        // The full bounds, not the clipped area: a half scrolled-out row tells its whole height,
        // and its middle may be out of sight.
        const Rect bounds = object.stageBounds();
        Json entry = {
            { "path", sighting.path },
            { "class", object.className() },
            { "bounds",
                { std::round(bounds.x), std::round(bounds.y), std::round(bounds.width), std::round(bounds.height) } },
        };
        if (!sighting.text.empty())
            entry["text"] = sighting.text;
        if (sighting.isTransparent)
            entry["transparent"] = true;
        objects.push_back(std::move(entry));
    }
    return objects;
}

Json Scene::texts() const
{
    // The star fits whatever matches() lets through, so empty and transparent texts and the
    // keyboard's keys stay out.
    const Target anyText { "*", Target::Kind::Text };
    return mapped(
        filtered(_sightings, [&](const Sighting& sighting) { return anyText.matches(sighting); }), &Sighting::text);
}

std::string Scene::pathOf(const DisplayObject& object)
{
    // Recursion builds the path from the root down. A nameless object adds neither a name nor a
    // dot, so "menu", "" and "okButton" give "menu.okButton".
    const auto above = object.parent() ? pathOf(*object.parent()) : "";
    return above.empty() || object.name().empty() ? above + object.name() : above + "." + object.name();
}

}
