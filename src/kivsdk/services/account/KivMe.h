#pragma once

#include "kivsdk/services/user/KivUser.h"

namespace ombrix {

class KivAccount;

/// The player who is logged in on this device.
class KivMe : public KivUser {
public:
    using KivUser::KivUser;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    const Ref<KivAccount>& account() const { return _account; }

    /// The wallet, as the back-end last sent it. It is always replaced whole, so a balance of 0 stays one.
    const Json& purchasedItems() const { return _purchasedItems; }

    /// The account has neither an e-mail address nor a social identity.
    bool isAnonymous() const { return _isAnonymous; }

    // Library-internal.

    void applyCustomData(const Json& entry) override;
    std::set<std::string> doNotParse() const override { return { "_duos" }; }

    Ref<KivAccount> _account;
    Json _purchasedItems;
    bool _isAnonymous = false;
};

}
