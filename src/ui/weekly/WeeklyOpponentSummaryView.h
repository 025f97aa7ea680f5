#pragma once

#include "ui/toolkit/BaseScreen.h"

#include <variant>

namespace ombrix {

class MobileWeeklyResultPresenter;
class OpponentAnchorView;
class OpponentAnchorViewModel;
class OpponentElementView;
class OpponentProfileDataModel;

template<class Element, class Anchor>
class FriendsScrollList;

/// The opponents of the week, in the groups of those beaten, those tied with and those who won. The header and the
/// back key return to the summary.
class WeeklyOpponentSummaryView final : public BaseScreen {
public:
    explicit WeeklyOpponentSummaryView(const Ref<MobileWeeklyResultPresenter>& presenter);

private:
    using List = FriendsScrollList<Ref<OpponentProfileDataModel>, Ref<OpponentAnchorViewModel>>;

    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void removedFromStage() override;
    void returnedToStage() override;

    void fillRows();
    void back();

    WeakRef<MobileWeeklyResultPresenter> _presenter;
    Ref<List> _list;
};

}
