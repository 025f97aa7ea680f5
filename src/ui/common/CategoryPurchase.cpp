/*
 * Passes a purchase on to the shop behind a busy flag and shows a failure that has a code in a
 * pop-up.
 */
#include "ui/common/CategoryPurchase.h"

#include "logic/Game.h"
#include "logic/controller/ShopController.h"
#include "logic/model/Purchasables.h"
#include "ui/common/CategoryViewModel.h"

namespace ombrix {

CategoryPurchase::CategoryPurchase(std::string ref)
    : _ref(std::move(ref))
{
}

Future<Unit> CategoryPurchase::buy(const CategoryViewModel& category)
{
    // The flag is set before the shop is called, so a second tap meanwhile fails here; only the
    // error handler clears it.
    if (std::exchange(_isBusy, true))
        return Future<Unit>::failed();

    const PurchasableCategory item(*category.data(), category.destinationName());
    return ShopController::instance().purchaseItem(item, _ref).onError(this, [this](const Error& error) {
        _isBusy = false;
        if (!error.code().empty())
            Game::instance().screenManager().showErrorPopUp(error.code());
    });
}

}
