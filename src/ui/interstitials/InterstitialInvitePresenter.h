#pragma once

#include "base/Future.h"

#include <string>
#include <vector>

namespace ombrix {

class CategoryPurchase;
class CategoryViewModel;
class UserProfileDataModel;

/// Serves the invite pages and the offered category between turns: the friends who can be invited, the invitation,
/// and what the pages show and sell. Each page has its own.
class InterstitialInvitePresenter : public Owner {
public:
    /// Holds the social ids of the friends invited from these pages.
    static constexpr auto INVITED_FB_FRIENDS_KEY = "inviteFbFriendsInterstitial.txt";

    InterstitialInvitePresenter();

    /// The friends who neither play nor have been invited from these pages, by name.
    std::vector<Ref<UserProfileDataModel>> getFriendsList() const;

    /// Succeeds once the dialog has sent the invitations, and remembers the friends. Without friends no dialog opens
    /// and nothing follows; a cancelled or failed dialog fails it, and nothing is kept.
    Future<Unit> sendFriendInvite(const std::vector<std::string>& friendIds);

    /// A category of a destination drawn at random, owned or not. Null with an empty catalogue.
    Ref<CategoryViewModel> getRandomDestination();

    /// The same for a category that the player can buy now; once drawn it stays. Null when there is none.
    Ref<CategoryViewModel> getPurchasableCategory();

    /// Succeeds once the category is bought and its unlock animation has played. Shows its own errors. Fails with
    /// nothing during a purchase, and after one that succeeded.
    Future<Unit> purchaseCategory(const CategoryViewModel& category);

private:
    Ref<CategoryViewModel> _selectedCategory;
    Ref<CategoryPurchase> _purchase;
};

}
