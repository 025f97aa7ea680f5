#pragma once

#include "base/Scope.h"

namespace ombrix {

/// When the player's souvenir grid reports to the game service, for the length of the app's run. Until the third visit
/// signed out it counts those visits, and asks for the sign-in at the second. From the third on it holds the time of
/// the last report, and lets one through every ten minutes of the app's clock.
class AchievementReportSchedule : public Singleton<AchievementReportSchedule> {
public:
    static constexpr double REPORT_INTERVAL = 600'000;
    static constexpr int VISITS_BEFORE_SIGN_IN = 2;
    static constexpr int VISITS_COUNTED = 3;

    enum class Step { Report, SignIn, Nothing };

    /// What this visit of the grid does, and counts it.
    Step visit(bool isSignedIn);

private:
    double _counter = 0;
};

}
