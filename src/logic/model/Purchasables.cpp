/*
 * Composes the names and ids of purchases at construction and keeps them as copies.
 */
#include "logic/model/Purchasables.h"

#include "logic/model/Category.h"
#include "logic/model/Destination.h"

namespace ombrix {

PurchasableCategory::PurchasableCategory(const Category& category, const std::string& destinationName)
    : _name(destinationName + " - " + category.name())
    , _id(category.id())
    , _cost(category.cost())
{
}

// A destination with the id "12" and level 3 give the id "12.3", so each level has its own.
PurchasableReward::PurchasableReward(const Destination& destination, int level)
    : _name(destination.name() + "." + std::to_string(level))
    , _id(destination.id() + "." + std::to_string(level))
{
}

}
