#pragma once

#include <string>

namespace ombrix {

/// Opens one of the family's apps at a path, or its store page when it is not installed.
class MobileAppsUtil {
public:
    /// The messaging companion.
    static void launchParlendo(std::string_view path = {}) { launch("parlendo://", "familyApps.parlendo", path); }
    static void launchMerrowin(std::string_view path = {}) { launch("merrowin://", "familyApps.merrowin", path); }
    static void launchGlimmerax(std::string_view path = {}) { launch("glimmerax://", "familyApps.glimmerax", path); }
    static void launchCubrana(std::string_view path = {}) { launch("cubrana://", "familyApps.cubrana", path); }
    /// This game's premium edition.
    static void launchPlus(std::string_view path = {}) { launch("ombrix-premium://", "editions.premium", path); }

private:
    /// `listing` is the group of settings that holds the app's ids in the stores.
    static void launch(const std::string& scheme, std::string_view listing, std::string_view path);
};

}
