#pragma once

#include <string>

namespace ombrix {

/// Something that is bought with coins, or claimed as a reward.
class IPurchasable {
public:
    /// The only type of item that the wallet keeps as owned.
    static constexpr auto CATEGORY_TYPE = "category";
    /// The store of everything that is paid in coins.
    static constexpr auto LOCAL_STORE = "Local";

    virtual ~IPurchasable() = default;

    /// As the purchase confirmation shows it.
    virtual std::string name() const = 0;
    virtual std::string type() const = 0;
    /// May be empty.
    virtual std::string id() const = 0;
    /// In coins; 0 for a reward.
    virtual int cost() const = 0;
    virtual std::string store() const { return LOCAL_STORE; }
};

}
