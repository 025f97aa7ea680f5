#pragma once

#include "base/Future.h"

#include <vector>

namespace ombrix {

class CategoryViewModel;
class ShopDestinationViewModel;
class Sprite;
class TextField;

/// What the shop's pages ask of the game: the destinations, the categories of the one that is open, and the purchase
/// of one of them. It shows one page at a time in the screen's container, and builds a new one at every change.
class ShopPresenter : public Owner {
public:
    void setContainer(Ref<Sprite> container) { _container = std::move(container); }
    /// In design units, between the header and the footer.
    void setViewHeight(double height) { _viewHeight = height; }
    double getViewHeight() const { return _viewHeight; }

    /// Shows the coins in that field, now and after every purchase and refresh, until stopCoinsRefresh().
    void startCoinsRefresh(Ref<TextField> field);
    void stopCoinsRefresh();

    /// Every destination, in the order of the grid.
    const std::vector<Ref<ShopDestinationViewModel>>& getAllDestination();
    /// Opens the categories of the grid's destination at that position, which count as seen from then on.
    void showShopCategoryView(std::size_t destinationIndex);
    /// Null while the grid shows.
    const Ref<ShopDestinationViewModel>& getCurrentDestination() const { return _currentDestination; }
    bool showBackButton() const { return _currentDestination != nullptr; }

    /// The open destination's categories that are still to be had: the new ones for sale by name, then the others by
    /// the level that opens them.
    const std::vector<Ref<CategoryViewModel>>& getPurchasableCategories();
    /// The bought and free ones, by name.
    const std::vector<Ref<CategoryViewModel>>& getOwnedCategories();

    /// Whether `a` goes before `b` in their section. Locked ones go first; among them the new ones for sale come
    /// first, by name, and the rest by the level that opens them. The others go by name, as spelt, capitals first.
    static bool sortCategoryFunction(const Ref<CategoryViewModel>& a, const Ref<CategoryViewModel>& b);

    /// Shows the grid, unless it shows already.
    void goToCategory();
    /// Asks, buys, celebrates and shows the page again with the category among the owned. One purchase runs at a
    /// time; a tap meanwhile only veils the screen, until the purchase ends.
    void purchaseCategory(const Ref<CategoryViewModel>& categoryModel);
    /// One step back: from a destination to the grid, and from the grid home.
    void goBackToPreviousScreen();

private:
    using ViewMaker = Ref<Sprite> (*)(ShopPresenter&);

    template<class View>
    static Ref<Sprite> makeView(ShopPresenter& presenter)
    {
        return make<View>(presenter);
    }

    void init() override;
    void pushView(ViewMaker makeView);
    void writeCoins() const;
    void sortCategories();
    void onPurchaseEnded(const Either<Unit>& outcome);
    /// Builds the page that shows anew, with fresh sections.
    void refreshCategoryView();

    Ref<Sprite> _container;
    Ref<Sprite> _currentView;
    ViewMaker _currentKind = nullptr;
    double _viewHeight = 0;
    Ref<TextField> _texfieldSynced;

    std::vector<Ref<ShopDestinationViewModel>> _allDestinations;
    Ref<ShopDestinationViewModel> _currentDestination;
    std::optional<std::vector<Ref<CategoryViewModel>>> _categories;
    std::vector<Ref<CategoryViewModel>> _ownedCategories;

    bool _purchaseInProgress = false;
    /// A tap during the purchase raised the loading veil, which the purchase's end lifts.
    bool _hasVeiled = false;
};

}
