#pragma once

#include "base/Scope.h"

#include <string>

namespace ombrix {

/// What comes between the end of a turn and the home list.
class InterstitialController : public Singleton<InterstitialController> {
public:
    static constexpr auto RATE = "rate";
    static constexpr auto AD = "ad";

    /// A failure keeps the previous schedule.
    void fetchData();

    /// Uses up an opportunity: shows what the schedule has for it, or else leads on at once.
    void showInterstitial();
    bool isAdDisplayedOnNextInterstitial() const;

    /// Tells a friend that it is their turn, shows the wallet's balance again, and goes to the weekly results or home.
    void showScreenAfterInterstitial();

    void sendFeedback(int stars, const std::string& text);
    void registerUserVictory();
    /// The player has answered the rate screen.
    void registerHasSeenInterstitial();
};

}
