#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/GameNativeServices.h"
#include "logic/IScreenManager.h"
#include "logic/appConfig/GameConfig.h"
#include "logic/manager/BigQueryTracker.h"

namespace ombrix {

class IOBFacebook;
class KivMe;

/// The way from any part of the game to the screens, the device and the build's configuration. Making it loads the
/// fonts and the texts; everything but tracker() throws until setup() has run.
class Game : public Singleton<Game> {
public:
    static const GameConfig& config();

    IScreenManager& screenManager() const;
    GameNativeServices& natives() const;
    BigQueryTracker& tracker() { return _tracker; }

    /// The library's social network, with what the game adds to it.
    static IOBFacebook& facebook();

    /// Starts the device's services. The player's session begins when `startUp`, from Kiv::config(), succeeds.
    void setup(const Future<Ref<KivMe>>& startUp, Ref<IScreenManager> screenManager, Ref<GameNativeServices> natives,
        bool isPremium = false);

    /// To be called whenever the app is opened. A player who is logged in gets fresh data.
    void onLaunchedWithArguments(std::vector<std::string> arguments);
    /// No argument means anything to the game, so this only forgets them.
    void processLaunchArguments() { _launchArguments.clear(); }

private:
    void init() override;
    void scopeWillEnd() override;
    void startNativeServices();

    std::optional<GameConfig> _config;
    Ref<IScreenManager> _screenManager;
    Ref<GameNativeServices> _natives;
    BigQueryTracker _tracker;
    std::vector<std::string> _launchArguments;
};

}
