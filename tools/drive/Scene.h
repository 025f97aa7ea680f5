#pragma once

#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Owner.h"

namespace ombrix {
class DisplayObject;
}

namespace ombrix::drive {

/// One object on the screen.
struct Sighting {
    Ref<DisplayObject> object;

    /// Its own name and those of its ancestors, joined by dots; objects without a name are left out.
    std::string path;

    /// What it shows; a password as dots.
    std::string text;

    /// The part of its stage bounds that no screen edge, scroll rectangle or mask cuts off.
    Rect area;

    /// It can be touched but not seen.
    bool isTransparent = false;

    /// A key of the soft keyboard, or part of one.
    bool isOnKeyboard = false;
};

/// How a script names an object.
struct Target {
    enum class Kind {
        /// The end of a name path, or a class.
        Name,
        /// A whole text. "*" stands for any characters, and any run of blanks and line breaks for any other.
        Text,
    };

    Target(std::convertible_to<std::string> auto&& words, Kind wordsKind = Kind::Name)
        : kind(wordsKind)
        , value(words)
    {
    }

    Kind kind;
    std::string value;

    bool matches(const Sighting& sighting) const;
};

/// What the current Scope's stage shows at one moment.
class Scene {
public:
    /// The driver knows the app's state by these children of the stage. The screen manager names its layers so.
    static constexpr auto SCREEN_LAYER = "screenLayer";
    static constexpr auto POP_UP_LAYER = "popUpLayer";
    static constexpr auto LOADING_LAYER = "loadingLayer";

    Scene();

    /// From the bottom up.
    const std::vector<Sighting>& sightings() const { return _sightings; }

    /// The topmost match, and one that can be seen before one that cannot; null when there is none.
    const Sighting* find(const Target& target) const;

    /// Like find(), but throws in place of answering null.
    const Sighting& get(const Target& target) const;

    /// Whether a match can be seen.
    bool shows(const Target& target) const;

    bool isLoading() const;

    /// "screen", "popups", "loading" and "keyboard".
    Json summary() const;

    /// Every object that has a name, a text or a class of the app's own.
    Json tree() const;
    Json texts() const;

    static std::string pathOf(const DisplayObject& object);

private:
    void survey(const Ref<DisplayObject>& object, Sighting inherited);

    std::vector<Sighting> _sightings;
};

}
