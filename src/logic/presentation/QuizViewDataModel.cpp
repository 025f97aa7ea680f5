/*
 * Joins a quiz record with its two player profiles and its catalogue entries, reading scores from
 * the shared record at each call.
 */
#include "logic/presentation/QuizViewDataModel.h"

#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

// The profiles are built from _data, not from the moved-from argument, which relies on _data being
// declared before them.
QuizViewDataModel::QuizViewDataModel(Ref<const QuizViewData> data)
    : _data(std::move(data))
    , _opponentViewModel(make<ResultProfileViewModel>(_data, false))
    , _userViewModel(make<ResultProfileViewModel>(_data, true))
{
}

Ref<Category> QuizViewDataModel::category() const
{
    // Only a category that was found is kept. After a null the next call searches again.
    if (!_category)
        _category = SelectionDBProxy::instance().getCategory(_data->categoryId());
    return _category;
}

Ref<Destination> QuizViewDataModel::destination() const
{
    return SelectionDBProxy::instance().getDestination(_data->destinationId());
}

}
