/*
 * Connects the category screen to the game: it prepares a sorted list of categories, and handles
 * choosing, buying and leaving. A purchase runs asynchronously and ends in onPurchaseEnded(),
 * which on success goes on as if the category had been chosen. The flag `_isPurchasing` ties these
 * paths together: it blocks a second purchase, and clearing it makes a late result count for
 * nothing.
 */
#include "ui/selection/CategoryPresenter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "logic/Game.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/ShopController.h"
#include "logic/manager/ITracker.h"
#include "logic/model/Purchasables.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/UserProxy.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/DestinationViewModel.h"

namespace ombrix {

namespace {

// Tuples compare from left to right and false sorts before true, so playable categories come
// first. Among these the level is a constant 0 and the name decides; among locked ones the level
// decides, so level 3 precedes level 5.
auto orderOf(const Ref<CategoryViewModel>& category)
{
    const bool isLocked = category->locked();
    return std::tuple(isLocked, isLocked ? category->unlockLvl() : 0, toUtf16(isLocked ? "" : category->name()));
}

}

CategoryPresenter::CategoryPresenter()
    : _destination(make<DestinationViewModel>(SelectionController::instance().getCurrentDestination()))
{
    const auto& selection = SelectionController::instance();
    for (const auto& category : selection.getCategoriesInfo(selection.getCategoryIdsForDestination()))
        _categories.push_back(make<CategoryViewModel>(category, selection.getDestination()));
    // Positions passed to the other methods index this sorted order, so it must not change while
    // the screen uses them.
    sortBy(_categories, orderOf);
}

int CategoryPresenter::getCoinsAmount() const
{
    return UserProxy::instance().getUserCoins();
}

void CategoryPresenter::onCategorySelected(std::size_t position)
{
    // A purchase still under way is disowned here, so its result will not start a second quiz.
    _isPurchasing = false;
    const auto& category = _categories[position];
    SelectionController::instance().onCategorySelected(category->data());
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::CATEGORY_CHOSEN,
        { { "id", category->id() + "_" + category->name() + "_" + _destination->name() } });
    markCategoriesAsSeen();
}

void CategoryPresenter::registerUnlockedItem(std::size_t position) const
{
    const auto& category = *_categories[position]->data();
    // A category that is already owned is not bought again.
    if (!ShopController::instance().hasPurchasedItem(category))
        ShopController::instance().purchaseItem(category, AnalyticsConstants::REF_PURCHASE_FROM_SELECTION);
}

void CategoryPresenter::onCategoryPurchaseIntent(std::size_t position)
{
    // The first call sets the flag and goes on to buy. A further call during the purchase only
    // shows the loading screen, which onPurchaseEnded() removes.
    if (std::exchange(_isPurchasing, true)) {
        Game::instance().screenManager().showLoadingScreen();
        return;
    }

    const auto category = _categories[position]->data();
    ShopController::instance()
        .purchaseItem(
            PurchasableCategory(*category, _destination->name()), AnalyticsConstants::REF_PURCHASE_FROM_SELECTION)
        .chain([category] { return ShopController::instance().showUnlockCategoryPopUp(category, true); })
        .onResult(this, [this, position](const Either<Unit>& outcome) { onPurchaseEnded(position, outcome); });
}

void CategoryPresenter::onPurchaseEnded(std::size_t position, const Either<Unit>& outcome)
{
    // A player who has left the screen meanwhile is not pulled back.
    if (!std::exchange(_isPurchasing, false))
        return;

    // The loading screen goes whatever the outcome. A cancelled pop-up then leads back to the
    // selection, a lack of coins is reported under a different code, and an error without a code
    // ends silently.
    auto& screens = Game::instance().screenManager();
    screens.removeLoadingScreen();
    if (outcome.isRight())
        onCategorySelected(position);
    else if (outcome.getLeft() == PopUpErrorConstants::UNLOCK_POPUP_CANCELLED)
        screens.showCategorySelectionScreen();
    else if (outcome.getLeft() == PopUpErrorConstants::NOT_ENOUGH_COINS_IN_SHOP_ERROR)
        screens.showErrorPopUp(PopUpErrorConstants::NOT_ENOUGH_COINS_ERROR);
    else if (!outcome.getLeft().code().empty())
        screens.showErrorPopUp(outcome.getLeft().code());
}

void CategoryPresenter::back()
{
    // Cleared before leaving, so that a purchase that ends later neither starts a quiz nor opens a
    // pop-up.
    _isPurchasing = false;
    markCategoriesAsSeen();
    SelectionController::instance().showSelectDestination();
}

void CategoryPresenter::markCategoriesAsSeen() const
{
    NotificationNewBadgesProxy::instance().hasSeenCategoriesInDestination(
        SelectionController::instance().getCategoriesInfo(_destination->categoryIds()), _destination->id());
}

}
