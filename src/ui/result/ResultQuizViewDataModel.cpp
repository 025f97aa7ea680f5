/*
 * Builds one result per question up front and hands them out by position; without quiz data the
 * list stays empty.
 */
#include "ui/result/ResultQuizViewDataModel.h"

namespace ombrix {

ResultQuizViewDataModel::ResultQuizViewDataModel(
    Ref<const QuizViewData> data, const std::vector<Ref<PhotoLoader>>& loaders)
    : QuizViewDataModel(std::move(data))
{
    // The count so far doubles as the next question's position. Questions beyond the loaders get a
    // null loader.
    while (_data && resultCount() < _data->totalAnswersCount) {
        const auto loader = _results.size() < loaders.size() ? loaders[_results.size()] : nullptr;
        _results.push_back(make<ResultDataViewModel>(_data, loader, resultCount(), category()));
    }
}

Ref<ResultDataViewModel> ResultQuizViewDataModel::getResultData(int position) const
{
    return position >= 0 && position < resultCount() ? _results[static_cast<std::size_t>(position)] : nullptr;
}

}
