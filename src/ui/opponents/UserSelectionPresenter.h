#pragma once

#include "base/Owner.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ombrix {

class KivFacebookProfile;
class KivUser;
class UserProfileDataModel;

/// The player's contacts in three groups, as they were when taken, and the way from one to a match.
class UserSelectionPresenter : public Owner {
public:
    using Person = Ref<UserProfileDataModel>;
    using People = std::vector<Person>;

    /// How many people one frame files.
    static constexpr std::size_t FILED_PER_SLICE = 500;

    /// Those who have the game and can be challenged, in the current order.
    const People& getPlayingList() const { return _isSortedAlphabetically ? _playersByName : _playersByTime; }
    /// Those who can be invited.
    const People& getContactList() const { return _invitees; }
    const People& getPlayingAgainstUserList() const { return _opponents; }

    /// Files the next people into their groups, and orders the groups once the last is filed. A list of one slice is
    /// filed as the presenter is made; a longer one a slice at a time, one in each frame, so that none waits for all of
    /// it. Returns whether all are filed.
    ///
    /// A long list of contacts takes its people at the first call instead: none of its rows shows before all are
    /// filed, and a list refreshed in the meantime comes with a new screen.
    bool fileMore();
    /// Until then the groups are empty.
    bool isFiled() const { return _isFiled; }

    /// Otherwise whoever played last comes first.
    bool isSortedAlphabetically() const { return _isSortedAlphabetically; }
    void toggleSort();
    /// Each value is sent once.
    void trackSort(const std::string& type);

    /// Does nothing for somebody who is an opponent already.
    void onOpponentChosen(const Person& person);
    virtual void back();

private:
    using NameKey = std::u16string;
    using LexKey = std::pair<std::u16string, std::u16string>;
    using TimeKey = std::pair<double, LexKey>;
    template<class Key>
    using Keyed = std::vector<std::pair<Key, Person>>;

    void init() final;
    /// Files the person at that place in the right group, with the key that orders it.
    void addPerson(std::size_t index);
    void orderLists();

    /// Whether everybody is taken as the presenter is made, rather than at the first filing.
    virtual bool takesPeopleAtOnce() const;
    /// Takes everybody to file, in the order in which equals stay, and says how many they are.
    virtual std::size_t collectPeople();
    /// Makes the model of the person at that place. Each order of the players gets a model of its own, so it may be
    /// called twice.
    virtual Person makeModel(std::size_t index) const;
    /// The contacts' playing-against list is in display-name order; the friends' keeps their cached order.
    virtual bool ordersOpponentsByName() const { return true; }
    virtual void challenge(const UserProfileDataModel& person);
    virtual const char* sortEvent() const;
    virtual const char* choiceEvent() const;

    std::vector<Ref<KivUser>> _users;
    std::optional<std::size_t> _peopleCount;
    std::size_t _filedCount = 0;
    Keyed<NameKey> _inviteesKeyed;
    Keyed<LexKey> _playersByNameKeyed;
    Keyed<TimeKey> _playersByTimeKeyed;
    bool _isFiled = false;

    People _invitees;
    People _opponents;
    People _playersByTime;
    People _playersByName;
    bool _isSortedAlphabetically = false;
    std::set<std::string> _trackedSorts;
};

/// The same for the player's friends on the social network. Leaving it marks those who have newly joined as seen.
class FacebookUserSelectionPresenter final : public UserSelectionPresenter {
public:
    void back() override;

private:
    /// However many the friends are.
    bool takesPeopleAtOnce() const override { return true; }
    std::size_t collectPeople() override;
    Person makeModel(std::size_t index) const override;
    bool ordersOpponentsByName() const override { return false; }
    void challenge(const UserProfileDataModel& person) override;
    const char* sortEvent() const override;
    const char* choiceEvent() const override;

    /// Each friend, and whether a match with them is running.
    std::vector<std::pair<Ref<KivFacebookProfile>, bool>> _friends;
};

}
