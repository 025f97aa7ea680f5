#pragma once

#include "logic/model/Category.h"

namespace ombrix {

class Destination;

/// One category of one destination, as it stands for the player.
class CategoryViewModel : public Owner {
public:
    CategoryViewModel(Ref<Category> category, std::string destinationId);

    const Ref<Category>& data() const { return _category; }
    std::string id() const { return _category->id(); }
    std::string name() const { return _category->name(); }
    /// For UIUtils::createCategoryIcon().
    const std::string& icon() const { return _category->icon(); }

    int unlockLvl() const { return _category->unlockLvl(); }
    int unlockCost() const { return _category->cost(); }
    int nbFriendsFreePurchase() const { return _category->nbFriendsFreePurchase(); }

    /// Neither owned, nor free from the first level.
    bool locked() const;
    /// Locked, with a price, and within the player's level in the destination.
    bool isPurchasable() const;

    /// The stars earned, and how far the next one is, from 0 to 1.
    int starLvl() const;
    double starProgress() const;

    const std::string& destinationId() const { return _destinationId; }
    /// The flag's name and the name to show; both are empty for a destination that the catalogue lacks.
    std::string destinationIcon() const;
    std::string destinationName() const;

    /// It came out within the last week.
    bool isNew() const;
    bool isNewlyUnlocked() const;
    bool isNewlyPurchased() const;

private:
    Ref<Destination> destination() const;

    Ref<Category> _category;
    std::string _destinationId;
    double _currentTime;
};

}
