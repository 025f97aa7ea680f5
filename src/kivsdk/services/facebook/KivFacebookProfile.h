#pragma once

#include "kivsdk/services/user/KivProfile.h"

namespace ombrix {

/// A friend on the social network. Its id is the friend's id there.
class KivFacebookProfile : public KivProfile {
public:
    using KivProfile::KivProfile;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// When getFacebookProfile() last fetched it, in milliseconds since the epoch; -1 if never.
    double updateTime() const { return _updateTime; }

    /// False for a friend who can only be invited.
    bool installed() const { return _installed; }

    // Library-internal.

    double _updateTime = -1;
    bool _installed = false;
};

}
