#pragma once

#include "logic/ScreenList.h"

#include <algorithm>
#include <span>
#include <stdexcept>

/// One screen of a list, as a ScreenShortcut: see OMBRIX_SCREENS.
#define OMBRIX_SCREEN_SHORTCUT(Class, call, reach, ...)                                                                \
    { #Class, ScreenReach::reach, [](auto& screens, [[maybe_unused]] const std::string& word) {                        \
         screens.call(__VA_OPT__(__VA_ARGS__::read(word)));                                                            \
     } },

namespace ombrix::drive {

/// How a script shows a screen by the name of its class, with the argument of its call as one word.
template<class Screens>
struct ScreenShortcut {
    std::string_view screen;
    ScreenReach reach;
    void (*show)(Screens& screens, const std::string& word);
};

/// Takes the first shortcut to that class, and fails for a screen that needs a match behind it.
template<class Screens>
void takeShortcut(Screens& screens, std::span<const ScreenShortcut<Screens>> shortcuts, const std::string& screen,
    const std::string& word)
{
    const auto shortcut = std::ranges::find(shortcuts, screen, &ScreenShortcut<Screens>::screen);
    if (shortcut == shortcuts.end() || shortcut->reach != ScreenReach::Alone)
        throw std::runtime_error(screen + " is no screen that can be shown out of turn");
    shortcut->show(screens, word);
}

}
