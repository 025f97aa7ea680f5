/*
 * Sorts contacts or Facebook friends into opponents, players and invitees for the selection list,
 * a slice at a time. collectPeople() takes the raw list, fileMore() turns up to FILED_PER_SLICE
 * entries per call into models, and addPerson() files each in its group; when the last is in,
 * orderLists() builds the finished lists. A choice then goes through onOpponentChosen() to
 * challenge(). The Facebook presenter replaces the source, the models and the challenge but keeps
 * this path.
 */
#include "ui/opponents/UserSelectionPresenter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/connection/duo/DuoService.h"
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

/// The latest comes first; an unknown time is -1, and so comes last, and among those the name order decides.
auto sortingTsFunction(const Person& person)
{
    // Negating puts late times first: 1000, 500 and -1 become -1000, -500 and 1, which sort in
    // that order.
    return std::pair(-person->lastTimePlayedTimestamp(), sortingLexFunction(person));
}

/// The people by ascending key, equals in the order in which they were filed.
template<class Key>
UserSelectionPresenter::People inKeyOrder(std::vector<std::pair<Key, Person>> keyed)
{
    // The keys were made once for each entry at filing, and the projection returns a reference so
    // that comparisons don't copy them.
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) -> const Key& { return entry.first; });
    UserSelectionPresenter::People people;
    people.reserve(keyed.size());
    for (auto& entry : keyed)
        people.push_back(std::move(entry.second));
    return people;
}

void track(const char* event, const std::string& type)
{
    Game::instance().natives().tracker->logEvent(event, { { "type", type } });
}

}

void UserSelectionPresenter::init()
{
    if (!takesPeopleAtOnce())
        return;
    _peopleCount = collectPeople();
    // One slice covers everybody, so this single call completes the lists. A longer list is only
    // collected here and is filed by later calls to fileMore().
    if (*_peopleCount <= FILED_PER_SLICE)
        fileMore();
}

bool UserSelectionPresenter::takesPeopleAtOnce() const
{
    return !Kiv::duoService().hasCachedDisplayedContacts(FILED_PER_SLICE);
}

std::size_t UserSelectionPresenter::collectPeople()
{
    // The contacts as PvpController::getContactList() gives them, before it sorts them by name: each group is sorted
    // by a key that holds the name, and a sort keeps the order of equals, so the groups come out the same, and a long
    // list is sorted once.
    _users = Kiv::duoService().getCachedDisplayedContactList();
    return _users.size();
}

// An index is valid once collectPeople() has filled _users. Each call gives a separate model,
// which addPerson() relies on when it asks twice for one player.
Person UserSelectionPresenter::makeModel(std::size_t index) const
{
    return make<UserProfileDataModel>(_users[index]);
}

bool UserSelectionPresenter::fileMore()
{
    if (_isFiled)
        return true;
    if (!_peopleCount)
        _peopleCount = collectPeople();
    // If a slice were 50, 120 people would take three calls, ending at 50, 100 and 120. With
    // nobody at all the loop is skipped and the first call already finishes.
    const auto end = std::min(*_peopleCount, _filedCount + FILED_PER_SLICE);
    for (; _filedCount < end; ++_filedCount)
        addPerson(_filedCount);
    if (_filedCount == *_peopleCount) {
        orderLists();
        _isFiled = true;
    }
    return _isFiled;
}

void UserSelectionPresenter::addPerson(std::size_t index)
{
    const auto person = makeModel(index);
    // A game with the player decides first, so an opponent who also plays appears only among the
    // opponents.
    if (person->hasGameAgainstUser()) {
        _opponents.push_back(person);
    } else if (person->isPlaying()) {
        // Both models stand for the same person, each in one of the two players lists.
        _playersByTimeKeyed.emplace_back(sortingTsFunction(person), person);
        _playersByNameKeyed.emplace_back(sortingLexFunction(person), makeModel(index));
    } else {
        _inviteesKeyed.emplace_back(toUtf16(person->displayName()), person);
    }
}

void UserSelectionPresenter::orderLists()
{
    // Otherwise they keep the order in which they were filed.
    if (ordersOpponentsByName())
        sortBy(_opponents, [](const Person& person) { return toUtf16(person->displayName()); });
    // Taking the keyed lists out leaves the members empty, so the keys are not kept once the order
    // is known.
    _invitees = inKeyOrder(std::exchange(_inviteesKeyed, {}));
    _playersByName = inKeyOrder(std::exchange(_playersByNameKeyed, {}));
    _playersByTime = inKeyOrder(std::exchange(_playersByTimeKeyed, {}));
}

void UserSelectionPresenter::toggleSort()
{
    // orderLists() builds both orders, so a toggle only flips the flag and sorts nothing.
    _isSortedAlphabetically = !_isSortedAlphabetically;
    trackSort(_isSortedAlphabetically ? LEXICO_ORDER_EVENT : TIMESTAMP_ORDER_EVENT);
}

void UserSelectionPresenter::trackSort(const std::string& type)
{
    // Each order is reported once: insert() yields true only for a type not seen yet, however
    // often the player switches.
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

std::size_t FacebookUserSelectionPresenter::collectPeople()
{
    // Gathered once, ahead of the pass over the friends. A friend counts as an opponent when the
    // profile is installed and its id is among these.
    const auto opponentIds = mapped(PvpController::instance().getPvpList(), &Pvp::opponentFacebookId);
    _friends = mapped(PvpController::instance().getFacebookContactList(), [&](const Ref<KivFacebookProfile>& profile) {
        return std::pair(profile, profile->installed() && includes(opponentIds, profile->facebookID()));
    });
    return _friends.size();
}

Person FacebookUserSelectionPresenter::makeModel(std::size_t index) const
{
    const auto& [profile, isOpponent] = _friends[index];
    return make<FacebookUserProfileDataModel>(profile, isOpponent);
}

void FacebookUserSelectionPresenter::challenge(const UserProfileDataModel& person)
{
    // The cast holds because makeModel() in this class makes no other kind of model; a person from
    // elsewhere must not be passed in.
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
