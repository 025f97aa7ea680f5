#include "ui/opponents/UserSelectionPresenter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/manager/ITracker.h"
#include "logic/model/Pvp.h"
#include "logic/presentation/FacebookUserProfileDataModel.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/PvpProxy.h"

namespace ombrix {

namespace {

using Person = UserSelectionPresenter::Person;

// What the sort event says of each order.
constexpr auto TIMESTAMP_ORDER_EVENT = "Timestamp";
constexpr auto LEXICO_ORDER_EVENT = "AZ";

auto sortingLexFunction(const Person& person)
{
    return std::pair(toUtf16(person->firstName()), toUtf16(person->displayName()));
}

/// The latest first; an unknown time is -1, and so comes last.
auto sortingTsFunction(const Person& person)
{
    return std::pair(-person->lastTimePlayedTimestamp(), sortingLexFunction(person));
}

void track(const char* event, const std::string& type)
{
    Game::instance().natives().tracker->logEvent(event, { { "type", type } });
}

}

void UserSelectionPresenter::init()
{
    collectPeople();
    orderLists();
}

void UserSelectionPresenter::collectPeople()
{
    for (const auto& user : PvpController::instance().getContactList())
        addPerson([&user] { return make<UserProfileDataModel>(user); });
}

void UserSelectionPresenter::addPerson(const std::function<Person()>& makeModel)
{
    const auto person = makeModel();
    if (person->hasGameAgainstUser()) {
        _opponents.push_back(person);
    } else if (person->isPlaying()) {
        _playersByTime.push_back(person);
        _playersByName.push_back(makeModel());
    } else {
        _invitees.push_back(person);
    }
}

void UserSelectionPresenter::orderLists()
{
    sortBy(_invitees, [](const Person& person) { return toUtf16(person->displayName()); });
    sortBy(_playersByName, sortingLexFunction);
    sortBy(_playersByTime, sortingTsFunction);
}

void UserSelectionPresenter::toggleSort()
{
    _isSortedAlphabetically = !_isSortedAlphabetically;
    trackSort(_isSortedAlphabetically ? LEXICO_ORDER_EVENT : TIMESTAMP_ORDER_EVENT);
}

void UserSelectionPresenter::trackSort(const std::string& type)
{
    if (_trackedSorts.insert(type).second)
        track(sortEvent(), type);
}

void UserSelectionPresenter::onOpponentChosen(const Person& person)
{
    if (person->hasGameAgainstUser())
        return;
    PvpController::instance().exitOpponentSelection();
    challenge(*person);
    track(choiceEvent(), includes(getPlayingList(), person) ? "Playing" : "Invite");
}

void UserSelectionPresenter::challenge(const UserProfileDataModel& person)
{
    PvpProxy::instance().setOpponentChosenType(PvpProxy::OPPONENT_TYPE_KIV);
    SelectionController::instance().registerOpponentAndSelectDestination(person.user());
}

void UserSelectionPresenter::back()
{
    PvpController::instance().exitOpponentSelection();
    PvpController::instance().showTypeSelection();
}

const char* UserSelectionPresenter::sortEvent() const
{
    return AnalyticsConstants::SELECT_FRIEND_ORDER_CHANGED;
}

const char* UserSelectionPresenter::choiceEvent() const
{
    return AnalyticsConstants::SELECT_KIV_FRIEND;
}

void FacebookUserSelectionPresenter::collectPeople()
{
    const auto opponentIds = mapped(PvpController::instance().getPvpList(), &Pvp::opponentFacebookId);
    for (const auto& profile : PvpController::instance().getFacebookContactList()) {
        const bool isOpponent = profile->installed() && includes(opponentIds, profile->facebookID());
        addPerson([&] { return make<FacebookUserProfileDataModel>(profile, isOpponent); });
    }
}

void FacebookUserSelectionPresenter::challenge(const UserProfileDataModel& person)
{
    SelectionController::instance().registerFacebookUserAndSelectDestination(
        static_cast<const FacebookUserProfileDataModel&>(person));
    NotificationNewBadgesProxy::instance().cleanJoinedFriends();
}

void FacebookUserSelectionPresenter::back()
{
    // First, since the find-opponent screen draws its badge as soon as it is shown.
    NotificationNewBadgesProxy::instance().cleanJoinedFriends();
    UserSelectionPresenter::back();
}

const char* FacebookUserSelectionPresenter::sortEvent() const
{
    return AnalyticsConstants::SELECT_FACEBOOK_FRIEND_ORDER_CHANGED;
}

const char* FacebookUserSelectionPresenter::choiceEvent() const
{
    return AnalyticsConstants::SELECT_FACEBOOK_FRIEND;
}

}
