#pragma once

#include "logic/model/IPurchasable.h"

namespace ombrix {

class Category;
class Destination;

/// A category, named together with its destination for the confirmation.
class PurchasableCategory final : public IPurchasable {
public:
    PurchasableCategory(const Category& category, const std::string& destinationName);

    std::string name() const override { return _name; }
    std::string type() const override { return CATEGORY_TYPE; }
    std::string id() const override { return _id; }
    int cost() const override { return _cost; }

private:
    std::string _name;
    std::string _id;
    int _cost;
};

/// The coins for reaching a level in a destination.
class PurchasableReward final : public IPurchasable {
public:
    static constexpr int COINS = 25;

    PurchasableReward(const Destination& destination, int level);

    std::string name() const override { return _name; }
    std::string type() const override { return "levelup"; }
    std::string id() const override { return _id; }
    int cost() const override { return 0; }

private:
    std::string _name;
    std::string _id;
};

/// The bonus for linking the account to the social network.
class PurchasableFacebookReward final : public IPurchasable {
public:
    std::string name() const override { return "Signup Facebook"; }
    std::string type() const override { return "signup.facebook"; }
    std::string id() const override { return {}; }
    int cost() const override { return 0; }
};

/// The bonus that comes with the premium edition.
class PurchasablePremiumReward final : public IPurchasable {
public:
    std::string name() const override { return "Signup Premium"; }
    std::string type() const override { return "signup.premium"; }
    std::string id() const override { return {}; }
    int cost() const override { return 0; }
};

}
