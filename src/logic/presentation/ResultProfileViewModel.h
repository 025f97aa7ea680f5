#pragma once

#include "logic/model/QuizViewData.h"

namespace ombrix {

class KivProfile;
class KivUser;

/// One player's side of a quiz, on the countdown and the result screens.
class ResultProfileViewModel : public Owner {
public:
    ResultProfileViewModel(Ref<const QuizViewData> data, bool isUser);

    std::string id() const;
    std::string displayName() const;
    std::string highResProfilePicture() const;
    /// May be empty.
    std::string facebookId() const;
    /// Null for a friend who has yet to be invited.
    Ref<KivUser> user() const;
    int getOpponentXpForDestination(const std::string& destinationId) const;

    int score() const { return _isUser ? _data->userScore : _data->opponentScore; }
    /// A tie is a win for neither side.
    bool isWinning() const { return score() > (_isUser ? _data->opponentScore : _data->userScore); }
    bool hasPlayed() const { return _isUser || _data->hasOpponentPlayed; }
    bool hasBothOpponentsPlayed() const { return _data->hasOpponentPlayed; }

    // These are the player's, on both sides.
    int xpWon() const { return _data->xpWon; }
    int initialDestinationXp() const { return _data->initialDestinationXp; }
    int initialCategoryXp() const { return _data->initialCategoryXp; }
    int rightAnswerCount() const { return _data->rightAnswersCount; }

private:
    Ref<const QuizViewData> _data;
    bool _isUser;
    Ref<KivProfile> _profile;
};

}
