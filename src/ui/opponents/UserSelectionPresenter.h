#pragma once

#include "base/Owner.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ombrix {

class UserProfileDataModel;

/// The player's contacts in three groups, as they were when the presenter was made, and the way from one to a match.
class UserSelectionPresenter : public Owner {
public:
    using Person = Ref<UserProfileDataModel>;
    using People = std::vector<Person>;

    /// Those who have the game and can be challenged, in the current order.
    const People& getPlayingList() const { return _isSortedAlphabetically ? _playersByName : _playersByTime; }
    /// Those who can be invited.
    const People& getContactList() const { return _invitees; }
    const People& getPlayingAgainstUserList() const { return _opponents; }

    /// Otherwise whoever played last comes first.
    bool isSortedAlphabetically() const { return _isSortedAlphabetically; }
    void toggleSort();
    /// Each value is sent once.
    void trackSort(const std::string& type);

    /// Does nothing for somebody who is an opponent already.
    void onOpponentChosen(const Person& person);
    virtual void back();

protected:
    /// Files a person in the right group. Each order of the players gets a model of its own, so `makeModel` may be
    /// called twice.
    void addPerson(const std::function<Person()>& makeModel);

private:
    void init() final;
    void orderLists();

    virtual void collectPeople();
    virtual void challenge(const UserProfileDataModel& person);
    virtual const char* sortEvent() const;
    virtual const char* choiceEvent() const;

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
    void collectPeople() override;
    void challenge(const UserProfileDataModel& person) override;
    const char* sortEvent() const override;
    const char* choiceEvent() const override;
};

}
