#pragma once

#include "app/ScreenManager.h"

// Signing in
#include "ui/login/LoginScreen.h"

// Home
#include "ui/home/PvpScreen.h"

// Opponents
#include "ui/opponents/TypeSelectionScreen.h"
#include "ui/opponents/UserSelectionScreen.h"

// The quiz
#include "ui/quiz/CountdownScreen.h"
#include "ui/quiz/QuizScreen.h"
#include "ui/selection/CategoryScreen.h"
#include "ui/selection/DestinationScreen.h"

// Results
#include "ui/result/PreviousResultScreen.h"
#include "ui/result/ResultScreen.h"

// Interstitials
#include "ui/interstitials/InterstitialScreen.h"
#include "ui/interstitials/RateAppScreen.h"

// Profiles
#include "ui/profile/LikedImageScreen.h"
#include "ui/profile/OpponentProfileScreen.h"

// Souvenirs and the week
#include "ui/souvenirs/SouvenirsScreen.h"
#include "ui/weekly/WeeklyResultScreen.h"

// Settings
#include "ui/settings/SettingsScreen.h"

// The shop
#include "ui/shop/ShopScreen.h"

namespace ombrix {

/// The screen manager with a call for each screen of the game's list. Each class of the list has its header above.
class GameScreens : public ScreenManager {
public:
    using ScreenManager::ScreenManager;

    OMBRIX_SCREENS(OMBRIX_SHOW_SCREEN)
};

}
