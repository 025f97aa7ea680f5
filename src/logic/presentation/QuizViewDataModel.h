#pragma once

#include "logic/presentation/ResultProfileViewModel.h"

namespace ombrix {

class Category;
class Destination;

/// A presenter's view of a quiz. It follows the record as the answers come in.
class QuizViewDataModel : public Owner {
public:
    explicit QuizViewDataModel(Ref<const QuizViewData> data);

    /// Each is null when the catalogue lacks it.
    Ref<Category> category() const;
    Ref<Destination> destination() const;

    const std::string& destinationId() const { return _data->destinationId(); }
    int userScore() const { return _data->userScore; }
    int opponentScore() const { return _data->opponentScore; }
    int userComboLevel() const { return _data->userComboLevel; }
    bool hasOpponentPlayed() const { return _data->hasOpponentPlayed; }

    const Ref<ResultProfileViewModel>& opponentViewModel() const { return _opponentViewModel; }
    const Ref<ResultProfileViewModel>& userViewModel() const { return _userViewModel; }

protected:
    Ref<const QuizViewData> _data;

private:
    Ref<ResultProfileViewModel> _opponentViewModel;
    Ref<ResultProfileViewModel> _userViewModel;
    mutable Ref<Category> _category;
};

}
