/*
 * Starts the whole game on top of the backend fixture, with RecordingScreens in place of real
 * screens, and gives tests steps to sign up, wait for screens and answer pop-ups. Each restart
 * runs installServices() again, so player data saved on the server reaches the game through a
 * normal start-up.
 */
#include "support/GameTest.h"

#include "base/Text.h"
#include "logic/constant/GameConstants.h"
#include "logic/presentation/UIUtils.h"
#include "managers/StorageManager.h"

namespace ombrix {

void GameTest::installServices(Scope& scope)
{
    // Past LibraryTest, since the game is set up while the library is still reading its cache.
    BackendTest::installServices(scope);
    UIUtils::setCurrentHeight(device.screenHeight);
    UIUtils::setCurrentWidth(device.screenWidth);
    auto& game = Game::instance();

    // One storage manager serves both the library's natives and the game's.
    const auto storage = std::make_shared<StorageManager>();
    auto options = libraryOptions();
    options.natives = natives.services(storage);
    if (isPremium)
        options.clientType = "premium_prod";
    const auto startUp = Kiv::config(options);

    screens = std::make_shared<RecordingScreens>();
    // The game gets the start-up future while it is still pending; only afterwards does the test
    // wait for it.
    game.setup(startUp, screens, gameNatives.services(*options.natives, storage), isPremium);
    await(startUp);
    settle();
}

Player GameTest::startPlaying(const std::string& name, Json record)
{
    const auto player = signUpHere(name);
    // emplace() keeps an existing key, so a caller's "tutoVersion" of 0 survives.
    record.emplace("tutoVersion", GameConstants::TUTORIAL_VERSION);
    saveCustomModel(player, "user", record);
    restart();
    return player;
}

void GameTest::saveCustomModel(const Player& player, const std::string& model, const Json& data)
{
    succeed(player, "/models/set", { { "update", { { model, { { player.id, { { "data", data } } } } } } } });
}

void GameTest::awaitScreen(const std::string& screen)
{
    if (!waitUntil([&] { return screens->current() == screen && !screens->isLoading; }))
        throw std::runtime_error(fmt::format("Waited for {}, but there is {}{} with the pop-ups [{}]", screen,
            screens->current(), screens->isLoading ? " under the veil" : "", join(screens->popUpIds(), ", ")));
}

std::string GameTest::awaitPopUp()
{
    // The result can be ignored, since popUp() throws if none has opened.
    waitUntil([&] { return !screens->popUpIds().empty(); });
    return screens->popUp().id;
}

void GameTest::confirmPopUp()
{
    screens->confirm();
    settle();
}

void GameTest::dismissPopUp()
{
    screens->dismiss();
    settle();
}

}
