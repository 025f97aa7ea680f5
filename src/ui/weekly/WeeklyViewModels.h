#pragma once

#include "logic/presentation/UserProfileDataModel.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/DestinationViewModel.h"

namespace ombrix {

/// An opponent of the week, with the games that each side won against the other.
class OpponentProfileDataModel final : public UserProfileDataModel {
public:
    OpponentProfileDataModel(Ref<KivUser> user, int opponentVictories, int userVictories)
        : UserProfileDataModel(std::move(user))
        , _opponentVictories(opponentVictories)
        , _userVictories(userVictories)
    {
    }

    int opponentVictories() const { return _opponentVictories; }
    int userVictories() const { return _userVictories; }
    /// A tie counts once on each side.
    int totalGamePlayed() const { return _opponentVictories + _userVictories; }

private:
    int _opponentVictories;
    int _userVictories;
};

/// A destination and the quizzes played there this week.
class WeeklyDestinationViewModel final : public DestinationViewModel {
public:
    WeeklyDestinationViewModel(Ref<Destination> destination, int occurence)
        : DestinationViewModel(std::move(destination))
        , _occurence(occurence)
    {
    }

    int occurence() const { return _occurence; }

private:
    int _occurence;
};

/// A category, one destination that has it, and the quizzes played in it this week.
class WeeklyCategoryViewModel final : public CategoryViewModel {
public:
    WeeklyCategoryViewModel(Ref<Category> category, std::string destinationId, int occurence)
        : CategoryViewModel(std::move(category), std::move(destinationId))
        , _occurence(occurence)
    {
    }

    int occurence() const { return _occurence; }

private:
    int _occurence;
};

/// The head of a group of opponents: those beaten, those with a tie, or those who won.
class OpponentAnchorViewModel final : public Owner {
public:
    static constexpr auto WIN = "win";
    static constexpr auto TIE = "tie";
    static constexpr auto LOSS = "loss";

    OpponentAnchorViewModel(std::string type, int numberOfOpponents)
        : _type(std::move(type))
        , _numberOfOpponents(numberOfOpponents)
    {
    }

    const std::string& type() const { return _type; }
    /// "You beat 3 opponents", in the player's language.
    std::string description() const;

private:
    std::string _type;
    int _numberOfOpponents;
};

}
