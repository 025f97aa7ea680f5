#pragma once

#include "base/Owner.h"

#include <string>

namespace ombrix {

class KivPotentialAccount;

/// An account that this device knows, as the welcome-back page shows it.
class PotentialAccountViewModel {
public:
    explicit PotentialAccountViewModel(Ref<KivPotentialAccount> model);

    const KivPotentialAccount& model() const { return *_model; }

    std::string pictureUrl() const;
    std::string displayName() const;
    const std::string& email() const;

    bool hasFacebookLogin() const;
    bool canLoginWithSSO() const;

private:
    Ref<KivPotentialAccount> _model;
};

}
