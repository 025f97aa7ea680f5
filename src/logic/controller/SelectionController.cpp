/*
 * Takes the player from an opponent to a quiz, gathering opponent, destination and category in one
 * shared _selection. Either register method leads to startSelection(), which replaces the
 * selection and opens the destination screen. onDestinationSelected() and onCategorySelected()
 * then fill in the rest, and the latter hands it to the quiz controller. Each step puts up the
 * loading screen and goes on once the data it needs is in.
 */
#include "logic/controller/SelectionController.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/QuizController.h"
#include "logic/presentation/FacebookUserProfileDataModel.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix {

namespace {

Future<Ref<KivUser>> findOrCreateAccount(const std::string& facebookId)
{
    return Kiv::userService()
        .findUsersByFacebookIds({ facebookId })
        .chain([facebookId](const UserService::Users& found) {
            return found.empty() ? Kiv::userService().allocateAccount(facebookId)
                                 : Future<Ref<KivUser>>::completed(found.front());
        });
}

}

void SelectionController::registerOpponentAndSelectDestination(const Ref<KivUser>& user)
{
    if (!user->blocking())
        return startSelection(SelectionData(user));
    // A blocked user is unblocked, and the selection started, only if the pop-up succeeds.
    // Otherwise the selection stays as it was.
    screens().showPopUp(PopUpInfoConstants::CONFIRM_UNBLOCK_USER).onSuccess(this, [this, user] {
        Kiv::duoService().unblockDuo(user->defaultDuo());
        startSelection(SelectionData(user));
    });
}

void SelectionController::registerFacebookUserAndSelectDestination(const FacebookUserProfileDataModel& chosenFriend)
{
    PvpProxy::instance().setOpponentChosenType(PvpProxy::OPPONENT_TYPE_FACEBOOK);
    // A friend who is not playing is not looked up at all: the Kiv profile alone starts the
    // selection.
    if (!chosenFriend.isPlaying())
        return startSelection(InvitableSelectionData(chosenFriend.kivProfile()));

    const std::string facebookId = chosenFriend.id();
    // Looks among the cached contacts first, which spares the account search. A contact may lack a
    // profile, hence the test before its id is read.
    const auto contact = firstWhere(Kiv::duoService().getCachedDisplayedContactList(),
        [&](const Ref<KivUser>& user) { return user->profile() && user->profile()->facebookID() == facebookId; });
    if (contact)
        return registerOpponentAndSelectDestination(contact);

    screens().showLoadingScreen();
    findOrCreateAccount(facebookId)
        .constrainedTo<KivUser>()
        .onSuccess(this, &SelectionController::registerOpponentAndSelectDestination)
        .onError([](const Error& error) { ErrorHandlerController::instance().displayDefaultError(error); });
}

void SelectionController::startSelection(SelectionData selection)
{
    _selection = std::move(selection);
    showSelectDestination();
}

void SelectionController::showSelectDestination()
{
    // Rebuilt from the opponent alone, so that the destination and category of an earlier pass do
    // not linger when this screen is shown again.
    if (_selection)
        _selection = SelectionData(_selection->opponent);
    screens().showLoadingScreen();

    auto& catalogue = SelectionDBProxy::instance();
    const auto destinations = catalogue.checkDestinationLoaded();
    destinations.join(catalogue.checkCategoriesLoaded()).onSuccess([] { screens().showDestinationScreen(); });
}

void SelectionController::onDestinationSelected(const Ref<Destination>& destination)
{
    // Needs a selection already started, as there is no fallback here.
    _selection.value().destinationId = destination->id();
    screens().showLoadingScreen();

    auto& catalogue = SelectionDBProxy::instance();
    catalogue.checkCategoriesLoaded().onSuccess([] { screens().showCategorySelectionScreen(); });
    // Nothing waits for this here. It gives the photo definitions a head start, and
    // onCategorySelected() asks for them again and does wait.
    catalogue.checkImagesDefinitionsLoadedForDestination(destination->id());
}

void SelectionController::onCategorySelected(const Ref<Category>& category)
{
    _selection.value().categoryId = category->id();
    screens().showLoadingScreen();

    const auto photos = SelectionDBProxy::instance().checkImagesDefinitionsLoadedForDestination(getDestination());
    const auto opponent
        = PvpController::instance().checkOpponentLevelData(getOpponent()).onError([](const Error& error) {
              ErrorHandlerController::instance().handleErrorThenShowPvpList(error);
          });
    // Both requests were made above, so neither waits for the other to begin, and loadQuiz() runs
    // only when both have succeeded. The selection is tested again because it may be gone after
    // the wait.
    photos.chain([opponent] { return opponent; }).onSuccess(this, [this, category] {
        if (_selection) {
            QuizController::instance().loadQuiz(getDestination(), category, SelectionDBProxy::instance().getImageDB(),
                PvpProxy::instance().getCurrentPvp());
        }
    });
}

Ref<Destination> SelectionController::getCurrentDestination() const
{
    // Null before a selection has started, which getCategoryIdsForDestination() turns into an
    // empty list and getXpForDestination() into 0.
    return _selection ? SelectionDBProxy::instance().getDestination(_selection->destinationId) : nullptr;
}

std::vector<std::string> SelectionController::getCategoryIdsForDestination() const
{
    const auto destination = getCurrentDestination();
    return destination ? destination->categories() : std::vector<std::string>();
}

SelectionDBProxy::Destinations SelectionController::getDestinations() const
{
    return SelectionDBProxy::instance().getDestinations();
}

SelectionDBProxy::Categories SelectionController::getCategories() const
{
    return SelectionDBProxy::instance().getCategories();
}

SelectionDBProxy::Categories SelectionController::getCategoriesInfo(const std::vector<std::string>& categoryIds) const
{
    // Filters the catalogue instead of looking up each id, so unknown ids are left out and an id
    // given twice yields its category once.
    return filtered(
        getCategories(), [&](const Ref<Category>& category) { return includes(categoryIds, category->id()); });
}

int SelectionController::getXpForDestination(const std::string& destinationId) const
{
    // An empty id stands for the selected destination. If its categories are worth 120 and 80, the
    // sum is 200.
    const auto destination
        = destinationId.empty() ? getCurrentDestination() : SelectionDBProxy::instance().getDestination(destinationId);
    if (!destination)
        return 0;
    int xp = 0;
    for (const auto& categoryId : destination->categories())
        xp += getXpForCategory(categoryId);
    return xp;
}

int SelectionController::getXpForCategory(const std::string& categoryId) const
{
    return UserProxy::instance().getXpForCategory(categoryId);
}

}
