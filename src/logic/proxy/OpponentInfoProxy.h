#pragma once

#include "base/Scope.h"

namespace ombrix {

class KivUser;

/// Holds the user whose profile, souvenirs or chat is on screen, who may be the player.
class OpponentInfoProxy : public Singleton<OpponentInfoProxy> {
public:
    /// Null while none of those screens shows.
    Ref<KivUser> getCurrentUser() const { return _currentUser; }
    void setCurrentUser(Ref<KivUser> user) { _currentUser = std::move(user); }

private:
    Ref<KivUser> _currentUser;
};

}
