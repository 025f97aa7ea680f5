/*
 * Brings the app to a wanted state without the taps that lead there: past the intro, signed up as
 * a new player with a given record, or on one screen or pop-up. The account steps use the app's
 * own services and wait through the Hand, since an answer arrives only while time passes.
 * createPlayer() waits for the start-up by itself. showScreen() and showPopUp() act on the Game at
 * once and let no time pass, so the caller must do so before it looks at the result.
 */
#include "drive/Shortcuts.h"

#include "app/ScreenManager.h"
#include "drive/Hand.h"
#include "drive/ScreenShortcut.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/login/LoginService.h"
#include "logic/Game.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/ShopController.h"
#include "logic/model/Category.h"
#include "logic/model/GameRecord.h"
#include "logic/presentation/PopUpData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix::drive {

namespace {

template<class T>
T await(Hand& hand, const Future<T>& future)
{
    // Polls until the future completes, and throws after a minute without an answer.
    hand.until("the server's answer", [&] { return future.isComplete(); });
    // The result holds either an error on the left or a value on the right, so failure must be
    // ruled out before the right side is read.
    if (future.hasFailed())
        throw std::runtime_error("the server refused: " + future.result().getLeft().code());
    return future.result().getRight();
}

}

void awaitStartUp(Hand& hand)
{
    hand.until("the intro's end", [] {
        const auto intro = Stage::instance().findChild<MovieClip>(ScreenManager::INTRO_NAME);
        // A missing intro counts as ended. A configuration that fails does not end the wait, so it
        // surfaces as the time-out of until().
        return Kiv::configured().hasSucceeded() && !(intro && intro->isPlaying());
    });
}

void createPlayer(Hand& hand, const std::string& name, Json record)
{
    awaitStartUp(hand);
    // The answer names the game's own back-end.
    await(hand, Kiv::loginService().getPotentialAccounts());
    // Creating a user takes just an e-mail address, made here from the name; the user name itself
    // needs the profile update below.
    const auto me = await(hand, Kiv::loginService().createUserWithEmail(name + "@example.com"));
    KivEditableProfile profile(me);
    profile.setUserName(name);
    await(hand, Kiv::accountService().updateMeProfile(profile));

    // emplace() leaves an existing entry alone, so a caller's record can carry a tutorial version
    // of its own; otherwise it gets the current one.
    record.emplace(GameRecord::TUTORIAL_VERSION, GameConstants::TUTORIAL_VERSION);
    Json request;
    // The record is filed under the new player's id, which is known only once the server has
    // answered. It is moved, so it must not be read after this.
    request["update"]["user"][me->id()]["data"] = std::move(record);
    await<Json>(hand, KivServerRequest::call("/models/set", request));
}

void showScreen(const std::string& screen, const std::string& argument)
{
    // The list macro makes one entry per screen. The lambdas capture nothing, so they convert to
    // the plain function pointers that a shortcut holds, and the table can be built at compile
    // time.
    static constexpr ScreenShortcut<IScreenManager> SHORTCUTS[] = {
        OMBRIX_SCREENS(OMBRIX_SCREEN_SHORTCUT)
        // The chat has a call of its own, which keeps the way back.
        { "ChatScreen", ScreenReach::Alone,
            [](IScreenManager& screens, const std::string& referrer) { screens.showChat(referrer); } },
    };
    // The type is spelled out because a span's element type cannot be deduced from an array.
    takeShortcut<IScreenManager>(Game::instance().screenManager(), SHORTCUTS, screen, argument);
}

namespace {

/// For the unlock animation, which shows the category that was bought last.
Ref<Category> sampleCategory()
{
    return make<Category>(Json { { "id", "1" }, { "name", "Wonders of the Ancient World" }, { "icon", "animals" } });
}

}

void showPopUp(const std::string& kind, const std::string& id)
{
    auto& screens = Game::instance().screenManager();
    // Built anew in each call, because the lambdas refer to this call's arguments. The meaning of
    // `id` depends on the kind: most hand it on to the screen manager, while "unlock" just asks
    // whether it is empty, so even "0" counts as yes.
    const std::map<std::string, std::function<void()>> operations = {
        { "info", [&] { screens.showPopUp(id); } },
        { "error", [&] { screens.showErrorPopUp(id); } },
        { "share", [&] { screens.showSharePopUp(id, make<SharedImageData>(make<BitmapData>(640, 640, 0xFF1389A5))); } },
        { "parlendo", [&] { screens.showParlendoPopUp(id); } },
        { "checkbox", [&] { screens.showCheckCubranaUp(id); } },
        { "unlock", [&] { ShopController::instance().showUnlockCategoryPopUp(sampleCategory(), !id.empty()); } },
    };
    // Looked up before the focus is dropped, so an unknown kind throws and leaves the screen as it
    // was.
    const auto operation = operations.find(kind);
    if (operation == operations.end())
        throw std::runtime_error(kind + " is no kind of pop-up");
    // The game's own pop-ups come after a page has let go of its keyboard, which would hide the sheet's buttons.
    Stage::instance().setFocus(nullptr);
    operation->second();
}

}
