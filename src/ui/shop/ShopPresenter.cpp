/*
 * Keeps which page shows and what it shows, and swaps the whole page at each change. A tile of the
 * grid sets the open destination and pushes its page; that page's draw() asks for the two
 * sections, which are sorted at the first request and kept until goToCategory() or
 * refreshCategoryView() drops them. A purchase runs asynchronously and comes back through
 * onPurchaseEnded(), which rebuilds the page after success.
 */
#include "ui/shop/ShopPresenter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "logic/Game.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/ShopController.h"
#include "logic/model/Purchasables.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/display/TextField.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/DestinationSortHelper.h"
#include "ui/common/ShopDestinationViewModel.h"
#include "ui/shop/ShopCategoriesView.h"
#include "ui/shop/ShopDestinationsView.h"

namespace ombrix {

namespace {

IScreenManager& screens()
{
    return Game::instance().screenManager();
}

// The fields compare from left to right. A new one for sale named Art gives (false, false, 0,
// Art), other locked ones of levels 3 and 7 give (false, true, 3, empty) and (false, true, 7,
// empty), and an owned one starts with true, so they sort in that order.
auto orderOf(const Ref<CategoryViewModel>& category)
{
    const bool isLocked = category->locked();
    const bool isNewForSale = isLocked && category->isNew() && category->isPurchasable();
    const bool goesByName = !isLocked || isNewForSale;
    return std::tuple(!isLocked, isLocked && !isNewForSale, goesByName ? 0 : category->unlockLvl(),
        toUtf16(goesByName ? category->name() : ""));
}

}

void ShopPresenter::init()
{
    // A catalogue that had to be loaded first shows in a page built anew.
    auto& catalogue = SelectionDBProxy::instance();
    catalogue.checkDestinationLoaded()
        .chain([] { return SelectionDBProxy::instance().checkCategoriesLoaded(); })
        .onSuccess(this, &ShopPresenter::refreshCategoryView);
}

void ShopPresenter::startCoinsRefresh(Ref<TextField> field)
{
    _texfieldSynced = std::move(field);
    writeCoins();
    UserProxy::instance().purchaseUpdateSignal.add(this, &ShopPresenter::writeCoins);
    UserProxy::instance().coinsChanged.add(this, &ShopPresenter::writeCoins);
}

void ShopPresenter::stopCoinsRefresh()
{
    UserProxy::instance().purchaseUpdateSignal.remove(this);
    UserProxy::instance().coinsChanged.remove(this);
    _texfieldSynced = nullptr;
}

void ShopPresenter::writeCoins() const
{
    if (_texfieldSynced)
        _texfieldSynced->setText(std::to_string(UserProxy::instance().getUserCoins()));
}

const std::vector<Ref<ShopDestinationViewModel>>& ShopPresenter::getAllDestination()
{
    // Once filled, the list stays, so positions held by the tiles keep their meaning; an empty one
    // is asked for again at the next call.
    if (_allDestinations.empty())
        _allDestinations = DestinationSortHelper::getOrderedDestinations<ShopDestinationViewModel>();
    return _allDestinations;
}

void ShopPresenter::showShopCategoryView(std::size_t destinationIndex)
{
    const auto& destinations = getAllDestination();
    if (destinationIndex >= destinations.size())
        return;
    _currentDestination = destinations[destinationIndex];
    // The destination is set by now, as the new page reads it while it draws.
    pushView(&makeView<ShopCategoriesView>);

    // The page keeps the marks that it was drawn with.
    NotificationNewBadgesProxy::instance().hasSeenCategoriesInDestination(
        SelectionController::instance().getCategoriesInfo(_currentDestination->categoryIds()),
        _currentDestination->id());
}

const std::vector<Ref<CategoryViewModel>>& ShopPresenter::getPurchasableCategories()
{
    if (!_categories)
        sortCategories();
    return *_categories;
}

const std::vector<Ref<CategoryViewModel>>& ShopPresenter::getOwnedCategories()
{
    if (!_categories)
        sortCategories();
    return _ownedCategories;
}

void ShopPresenter::sortCategories()
{
    // An engaged _categories marks both sections as built, even if they end up empty, as they do
    // with no open destination.
    _categories.emplace();
    _ownedCategories.clear();
    if (!_currentDestination)
        return;

    for (const auto& category : SelectionController::instance().getCategories()) {
        if (!includes(_currentDestination->categoryIds(), category->id()))
            continue;
        auto model = make<CategoryViewModel>(category, _currentDestination->id());
        (model->locked() ? *_categories : _ownedCategories).push_back(std::move(model));
    }
    // Stable, so locked ones of the same level keep the order of getCategories().
    std::ranges::stable_sort(*_categories, sortCategoryFunction);
    std::ranges::stable_sort(_ownedCategories, sortCategoryFunction);
}

bool ShopPresenter::sortCategoryFunction(const Ref<CategoryViewModel>& a, const Ref<CategoryViewModel>& b)
{
    return orderOf(a) < orderOf(b);
}

void ShopPresenter::goToCategory()
{
    // Each page class has its own makeView address, so the pointer tells which page shows.
    if (_currentKind == &makeView<ShopDestinationsView>)
        return;
    _currentDestination = nullptr;
    _categories.reset();
    pushView(&makeView<ShopDestinationsView>);
}

void ShopPresenter::purchaseCategory(const Ref<CategoryViewModel>& categoryModel)
{
    if (!categoryModel->isPurchasable())
        return;
    // This tap is dropped, not queued: it raises the veil and buys nothing.
    if (_purchaseInProgress) {
        _hasVeiled = true;
        screens().showLoadingScreen();
        return;
    }

    _purchaseInProgress = true;
    const auto data = categoryModel->data();
    ShopController::instance()
        .purchaseItem(
            PurchasableCategory(*data, categoryModel->destinationName()), AnalyticsConstants::REF_PURCHASE_FROM_SHOP)
        .chain([data] { return ShopController::instance().showUnlockCategoryPopUp(data, false); })
        .onResult(this, &ShopPresenter::onPurchaseEnded);
}

void ShopPresenter::onPurchaseEnded(const Either<Unit>& outcome)
{
    _purchaseInProgress = false;
    // Lifted on success and failure alike, and before a new page or an error shows.
    if (std::exchange(_hasVeiled, false))
        screens().removeLoadingScreen();

    if (outcome.isRight()) {
        // Rebuilds whichever page shows now, which is the grid if the player went back meanwhile.
        refreshCategoryView();
        return;
    }
    // A declined confirmation carries no code.
    const auto& code = outcome.getLeft().code();
    if (!code.empty() && code != PopUpErrorConstants::UNLOCK_POPUP_CANCELLED)
        screens().showErrorPopUp(code);
}

void ShopPresenter::goBackToPreviousScreen()
{
    if (showBackButton())
        goToCategory();
    else
        PvpController::instance().showPvpList();
}

void ShopPresenter::pushView(ViewMaker makeView)
{
    // The old page goes first: its removal ends its scrolling before the new page, drawn as it
    // reaches the stage, starts its own. The container must be set by then.
    if (_currentView)
        _currentView->removeFromParent();
    _currentKind = makeView;
    _currentView = makeView(*this);
    _container->addChild(_currentView);
}

void ShopPresenter::refreshCategoryView()
{
    _categories.reset();
    _purchaseInProgress = false;
    // Before the first page there is nothing to rebuild; goToCategory() builds that one.
    if (_currentKind)
        pushView(_currentKind);
}

}
