#pragma once

#include "phone/extensions/PhoneExtension.h"

#include <map>

namespace ombrix {

/// The phone's game service, under the id of either kind of phone with that kind's statuses. Its account is the
/// profile's: the file "game-services.json" says whether the player has signed in and holds the best completion of
/// each achievement reported, which showStandardAchievements lists by the souvenirs' names. While signed out, reports
/// and the list fail.
class GameServicesExtension final : public PhoneExtension {
public:
    static constexpr auto SIGN_IN_SHEET = "gameServicesSignIn";
    static constexpr auto ACHIEVEMENTS_SHEET = "achievements";

    /// The longest list that the achievements sheet shows; the rest is counted in its last line.
    static constexpr std::size_t MOST_ROWS = 10;

    GameServicesExtension();

private:
    Json signIn();
    void signOut();
    void startAtLaunch();
    Json reportAchievement(const Json& arguments);
    Json showAchievements();

    void setSignedIn(bool isSignedIn);
    void save() const;

    Json _account;
    std::map<std::string, std::string, std::less<>> _titles;
};

}
