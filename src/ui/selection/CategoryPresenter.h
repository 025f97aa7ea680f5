#pragma once

#include "base/Future.h"

#include <vector>

namespace ombrix {

class CategoryViewModel;
class DestinationViewModel;

/// What the category screen asks of the game. A position is an index into getCategories().
class CategoryPresenter : public Owner {
public:
    CategoryPresenter();

    /// The playable ones by name, and then the locked ones by their level.
    const std::vector<Ref<CategoryViewModel>>& getCategories() const { return _categories; }
    const Ref<DestinationViewModel>& getCurrentDestination() const { return _destination; }
    int getCoinsAmount() const;

    /// Starts the quiz.
    void onCategorySelected(std::size_t position);
    /// Records a free category as owned.
    void registerUnlockedItem(std::size_t position) const;
    /// Buys it, celebrates, and starts the quiz if the player likes. One purchase runs at a time.
    void onCategoryPurchaseIntent(std::size_t position);
    void back();

private:
    void onPurchaseEnded(std::size_t position, const Either<Unit>& outcome);
    void markCategoriesAsSeen() const;

    Ref<DestinationViewModel> _destination;
    std::vector<Ref<CategoryViewModel>> _categories;
    bool _isPurchasing = false;
};

}
