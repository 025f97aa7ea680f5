/*
 * Runs the whole app on the desktop phone and reads back what it shows. The constructor sets up
 * the phone, installServices() launches the app on it once the server is connected, and the driver
 * then signs players up and acts for them. Each question about the screen builds a new
 * drive::Scene, so its answer holds only for that moment.
 */
#include "support/AppTest.h"

#include "app/Ombrix.h"
#include "base/Lists.h"
#include "drive/Shortcuts.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/model/GameRecord.h"
#include "phone/Phone.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <iostream>

namespace ombrix {

drive::Target saying(std::string text)
{
    return { std::move(text), drive::Target::Kind::Text };
}

AppTest::AppTest()
{
    phone.dataDirectory = directory.path();
    phone.readsSymbolsAhead = false;
    // `phone` and `device` describe the same model, so they change together here and in
    // useDevice().
    device = Phone::describeDevice(phone.device, phone.locale);
}

void AppTest::installServices(Scope& scope)
{
    // The server is connected before the launch, so that whatever the app asks for at its start
    // can reach it.
    BackendTest::installServices(scope);
    scope.install<Phone>(phone).launch(Ombrix::launch);
    if (awaitsStartUp)
        drive::awaitStartUp(*this);
}

void AppTest::TearDown()
{
    if (HasFailure()) {
        const drive::Scene scene;
        std::cout << "on screen: " << toJsonText(scene.summary()) << ' ' << toJsonText(scene.texts()) << '\n';
    }
    BackendTest::TearDown();
}

void AppTest::setOnline(bool isOnline)
{
    backend.setReachable(isOnline);
    Hand::setOnline(isOnline);
}

void AppTest::useDevice(const std::string& name)
{
    phone.device = name;
    device = Phone::describeDevice(name, phone.locale);
    restart();
}

Player AppTest::startPlaying(const std::string& name, Json record)
{
    drive::createPlayer(*this, name, std::move(record));
    // The id and token are read from the fresh log-in, before the restart.
    Player player { Kiv::me()->id(), Kiv::authToken(), name + "@example.com" };
    restart();
    return player;
}

Player AppTest::startTutorial(const std::string& name)
{
    return startPlaying(name, { { GameRecord::TUTORIAL_VERSION, 0 } });
}

std::string AppTest::screen()
{
    return textAt(drive::Scene().summary(), "screen");
}

int AppTest::popUpCount()
{
    return static_cast<int>(drive::Scene().summary().at("popups").size());
}

std::vector<std::string> AppTest::screensDuring(double milliseconds)
{
    // How often it looks, in milliseconds.
    constexpr double SAMPLE_TIME = 16;
    std::vector<std::string> shown;
    const DisplayObject* current = nullptr;
    // Looks come in whole steps, so 40 ms takes three of them and lasts 48.
    for (double passed = 0; passed < milliseconds; passed += SAMPLE_TIME) {
        wait(SAMPLE_TIME);
        const auto layer = as<Sprite>(Stage::instance().child("screenLayer"));
        const auto* screen = layer->numChildren() ? layer->childAt(0).get() : nullptr;
        if (screen && screen != current)
            shown.push_back(AppTest::screen());
        // An empty layer resets this to null, so the same screen is listed again if it returns
        // after a gap.
        current = screen;
    }
    return shown;
}

std::vector<std::string> AppTest::texts()
{
    return drive::Scene().texts().get<std::vector<std::string>>();
}

}
