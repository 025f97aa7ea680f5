/*
 * Supplies the invite pages with friends and categories, and carries out their invitations and
 * purchases. Friends whom the dialog has confirmed are remembered under the pages' key, which
 * takes them out of later lists. Categories come from the destinations of the catalogue in random
 * order, and the one drawn last is kept in the presenter.
 */
#include "ui/interstitials/InterstitialInvitePresenter.h"

#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/ShopController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/model/Destination.h"
#include "logic/model/InvitationAnswer.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "platform/Random.h"
#include "ui/common/CategoryPurchase.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/InvitableFriends.h"

namespace ombrix {

namespace {

constexpr auto INVITATION_TEXT = "Come Play with me";

// Listing and remembering both go through here, so they work under the same key.
InvitableFriends pageInvitations()
{
    return InvitableFriends(InterstitialInvitePresenter::INVITED_FB_FRIENDS_KEY);
}

SelectionDBProxy::Destinations shuffledDestinations()
{
    // Shuffles a copy, which leaves the catalogue's own order alone.
    auto destinations = SelectionDBProxy::instance().getDestinations();
    // Each place, from the last down, swaps with a random one at or before it. With three
    // destinations, index 2 swaps with 0, 1 or 2, and then index 1 with 0 or 1.
    for (auto index = std::ssize(destinations) - 1; index > 0; --index)
        std::swap(destinations[static_cast<std::size_t>(index)],
            destinations[static_cast<std::size_t>(Random::instance().below(index + 1))]);
    return destinations;
}

/// The first category of a destination drawn at random that passes the test. The catalogue may lack some of the
/// categories that a destination names.
Ref<CategoryViewModel> drawCategory(auto isWanted)
{
    // Chance picks only the destination; its categories are tried in their listed order. The next
    // destination gets its turn only if none of them passes.
    for (const auto& destination : shuffledDestinations()) {
        for (const auto& id : destination->categories()) {
            const auto category = SelectionDBProxy::instance().getCategory(id);
            if (!category)
                continue;
            auto viewModel = make<CategoryViewModel>(category, destination->id());
            // std::invoke takes a lambda as well as a pointer to a member function, and the
            // callers below pass one of each.
            if (std::invoke(isWanted, *viewModel))
                return viewModel;
        }
    }
    return nullptr;
}

}

InterstitialInvitePresenter::InterstitialInvitePresenter()
    : _purchase(make<CategoryPurchase>(AnalyticsConstants::REF_PURCHASE_FROM_INTERSTITIAL))
{
}

std::vector<Ref<UserProfileDataModel>> InterstitialInvitePresenter::getFriendsList() const
{
    return pageInvitations().list();
}

Future<Unit> InterstitialInvitePresenter::sendFriendInvite(const std::vector<std::string>& friendIds)
{
    const TriggerFuture<Unit> sent;
    if (friendIds.empty()) {
        sent.abandon("with no friend chosen, no invitation is sent");
        return sent;
    }
    // The callback holds its own copies of the future and the ids, since it may run after this
    // method has returned.
    Game::facebook().inviteFriends(INVITATION_TEXT, friendIds, [sent, friendIds](const Json& answer) {
        if (!InvitationAnswer(answer).isSent())
            return sent.fail();
        sent.complete();
        pageInvitations().remember(friendIds);
    });
    return sent;
}

Ref<CategoryViewModel> InterstitialInvitePresenter::getRandomDestination()
{
    return _selectedCategory = drawCategory([](const CategoryViewModel&) { return true; });
}

Ref<CategoryViewModel> InterstitialInvitePresenter::getPurchasableCategory()
{
    // A page that asks again gets the category it has already shown. A draw that found nothing is
    // not kept, so the next call tries again.
    if (!_selectedCategory)
        _selectedCategory = drawCategory(&CategoryViewModel::isPurchasable);
    return _selectedCategory;
}

Future<Unit> InterstitialInvitePresenter::purchaseCategory(const CategoryViewModel& category)
{
    // Captures the data by itself, because the view model is only borrowed for this call and the
    // chained step runs once the purchase has succeeded.
    return _purchase->buy(category).chain([category = category.data()] {
        // The animation ends the purchase, whether it plays out or is dismissed.
        return ShopController::instance().showUnlockCategoryPopUp(category, false).mapResult([] {
            return Either<Unit>::Right({});
        });
    });
}

}
