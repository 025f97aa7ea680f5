#pragma once

#include <string>

namespace ombrix {

/// Carries out the entries of the side menu.
class SideMenuPresenter {
public:
    std::string getUserPictureUrl() const;

    void goToHome() const;
    void goToProfile() const;
    void goToSettings() const;
    /// Replays the tutorial.
    void goToHowToPlay() const;
    void goToWeeklyResult() const;
};

}
