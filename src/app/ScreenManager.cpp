/*
 * Puts screens, pop-ups, the loading veil and the souvenir ping on layers of the stage. Every
 * change of screen ends in one private method, which waits for a running intro and then replaces
 * the layer's only child. Pop-ups are added to a layer of their own and take themselves off once
 * their answer is in. The intro exists until the first screen shows, and the code that touches it
 * after that finds it null.
 */
#include "app/ScreenManager.h"

#include "app/IntroAnimation.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "platform/DebugOutput.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "platform/symbols/PreparedPictures.h"
#include "ui/toolkit/LoadingScreen.h"

#include "ui/chat/ChatScreen.h"
#include "ui/common/UnlockPopUpView.h"
#include "ui/home/PvpScreen.h"
#include "ui/profile/OpponentProfileScreen.h"
#include "ui/quiz/CountdownScreen.h"
#include "ui/result/ResultScreen.h"
#include "ui/souvenirs/SouvenirPingView.h"
#include "ui/toolkit/PopUpView.h"

namespace ombrix {

namespace {

/// The driver finds the layers by their names.
template<class T>
Ref<T> addLayer(Stage& stage, std::string name)
{
    auto layer = stage.add<T>();
    layer->setName(std::move(name));
    return layer;
}

/// The caller gets the future that the layer follows, so that its success and error callbacks run while the pop-up is
/// still up: the layer lets go of it only in the result callbacks, which come after them.
template<class T>
Future<T> removedOnceAnswered(const Ref<Sprite>& view, const Future<T>& answer)
{
    return answer.onResult(view.get(), &Sprite::removeFromParent);
}

}

// Layers added later lie on top. Members are initialised in the order of their declaration, so it
// is the header that decides the stacking: moving a field there moves its layer.
ScreenManager::ScreenManager(Stage& stage)
    : _screenLayer(addLayer<Sprite>(stage, "screenLayer"))
    , _popUpLayer(addLayer<Sprite>(stage, "popUpLayer"))
    , _loadingLayer(addLayer<LoadingScreen>(stage, "loadingLayer"))
    , _souvenirLayer(addLayer<Sprite>(stage, "souvenirLayer"))
    , _intro(addLayer<IntroAnimation>(stage, INTRO_NAME))
{
    _loadingLayer->setVisible(false);
}

void ScreenManager::showChat(const std::string& referrer)
{
    // A screen that is already saved is kept, so opening the chat twice in a row still leads back
    // to where the player first came from.
    if (referrer != "home" && !_previousScreen)
        saveCurrentScreen();
    showScreen(make<ChatScreen>());
}

void ScreenManager::saveCurrentScreen()
{
    const auto screen = as<Sprite>(_screenLayer->childAt(0));
    // There is nothing to save before the first screen, and an opponent's profile is never
    // returned to.
    if (!screen || as<OpponentProfileScreen>(screen))
        return;
    // This reference keeps the screen alive once it has been taken off its layer.
    _previousScreen = screen;
    DebugOutput::write("saved Screen " + screen->className());
}

void ScreenManager::backToPreviousScreen()
{
    if (_previousScreen)
        showScreen(std::exchange(_previousScreen, nullptr));
    else
        DebugOutput::write("error no previous screen detected");
}

void ScreenManager::showScreen(const Ref<Sprite>& screen)
{
    Logger::info("[Screen] Show screen", screen->className());
    // The script holds the screen until then. Of 100 frames it runs on frame 99, and mid-flight
    // ends at 95, so the second call does not wait again.
    if (_intro && _intro->isInMidFlight())
        return _intro->setFrameScript(_intro->handOverFrame(), this, [this, screen] { showScreen(screen); });

    dropIntro();
    _screenLayer->removeChildren();
    _screenLayer->addChild(screen);
    _loadingLayer->setVisible(false);
    // The pictures made for the screen that has just left, and for none that shows now, go with it.
    PreparedPictures::instance().letGoOfOrphans();
}

void ScreenManager::dropIntro()
{
    // The field is emptied first, while the local reference keeps the intro alive to the end of
    // the block, even when one of its own frame scripts led here.
    if (const auto intro = std::exchange(_intro, nullptr)) {
        intro->stop();
        stopChildren(*intro);
        intro->removeFromParent();
    }
}

void ScreenManager::showPreloader()
{
    if (_intro) {
        // A pop-up may have hidden it.
        _intro->setVisible(true);
        _intro->play();
        // The intro plays long enough for the home screen's clouds to be pictured before a player who is signed in
        // sees it.
        PvpScreen::preparePictures(*_intro);
    }
}

void ScreenManager::showLoadingScreen()
{
    Logger::info("[Screen] Show loading screen");
    _loadingLayer->setVisible(true);
}

void ScreenManager::removeLoadingScreen()
{
    Logger::info("[Screen] Remove loading screen");
    _loadingLayer->setVisible(false);
}

void ScreenManager::showSouvenirPing()
{
    // A new ping replaces one that still shows, so they never pile up.
    _souvenirLayer->removeChildren();
    _souvenirLayer->add<SouvenirPingView>();
}

Future<Unit> ScreenManager::showPopUp(const std::string& infoId, Ref<CustomTextData> data)
{
    const auto view = addPopUp(PopUpViewPresenter::ONE_BUTTON_TYPE, infoId, std::move(data));
    return removedOnceAnswered(view, view->play().ignoreValue());
}

Future<Unit> ScreenManager::showNativePopUp(const std::string& infoId)
{
    const auto& alerts = Game::instance().natives().nativePopUp;
    // Where the device has no alerts of its own, the game draws the pop-up with the same id.
    return alerts->isSupported() ? alerts->showPopUp(infoId) : showPopUp(infoId);
}

Future<Unit> ScreenManager::showErrorPopUp(const std::string& errorId)
{
    const auto view = addPopUp(PopUpViewPresenter::ERROR_TYPE, errorId);
    return removedOnceAnswered(view, view->play().ignoreValue());
}

Future<Ref<SharedImageData>> ScreenManager::showSharePopUp(const std::string& infoId, Ref<SharedImageData> shareData)
{
    const auto view = addPopUp(PopUpViewPresenter::SHARE_TYPE, infoId, shareData);
    // The answer is the very object that was passed in; what the view's own future yields is
    // dropped.
    return removedOnceAnswered(view, view->play().map([shareData] { return shareData; }));
}

Future<Unit> ScreenManager::showParlendoPopUp(const std::string& infoId)
{
    const auto view = addPopUp(PopUpViewPresenter::PARLENDO_TYPE, infoId);
    return removedOnceAnswered(view, view->play().ignoreValue());
}

Future<Ref<CheckBoxPopUpData>> ScreenManager::showCheckCubranaUp(const std::string& infoId)
{
    // Shared by the pop-up and the answer, so the caller receives the object that the pop-up
    // worked with.
    const auto data = make<CheckBoxPopUpData>();
    const auto view = addPopUp(PopUpViewPresenter::CHECKBOX_TYPE, infoId, data);
    return removedOnceAnswered(view, view->play().map([data] { return data; }));
}

Ref<PopUpView> ScreenManager::addPopUp(const char* type, const std::string& id, Ref<IPopUpData> data)
{
    // The veil and the intro lie above the pop-ups and would cover this one.
    _loadingLayer->setVisible(false);
    if (_intro)
        _intro->setVisible(false);
    return _popUpLayer->add<PopUpView>(type, id, std::move(data));
}

Future<Unit> ScreenManager::showCategoryUnlockPopUp(const std::string& unlockType)
{
    // This view has a class of its own and so bypasses the common helper; unlike that one, it
    // leaves the intro as it is.
    _loadingLayer->setVisible(false);
    const auto view = _popUpLayer->add<UnlockPopUpView>(unlockType);
    return removedOnceAnswered(view, view->playAnimation());
}

}
