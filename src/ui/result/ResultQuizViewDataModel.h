#pragma once

#include "logic/presentation/QuizViewDataModel.h"
#include "ui/result/ResultDataViewModel.h"

namespace ombrix {

/// A finished quiz, with the result of each of its questions.
class ResultQuizViewDataModel final : public QuizViewDataModel {
public:
    /// The loaders are in the order of the questions.
    ResultQuizViewDataModel(Ref<const QuizViewData> data, const std::vector<Ref<PhotoLoader>>& loaders);

    int resultCount() const { return static_cast<int>(_results.size()); }
    /// Null for a position that the quiz does not have.
    Ref<ResultDataViewModel> getResultData(int position) const;

private:
    std::vector<Ref<ResultDataViewModel>> _results;
};

}
