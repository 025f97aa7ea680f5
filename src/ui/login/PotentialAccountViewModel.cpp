/*
 * Wraps a known account and answers what the welcome-back page asks of it, reading from the model
 * at each call.
 */
#include "ui/login/PotentialAccountViewModel.h"

#include "base/Lists.h"
#include "kivsdk/services/login/KivPotentialAccount.h"
#include "logic/presentation/UIUtils.h"

namespace ombrix {

PotentialAccountViewModel::PotentialAccountViewModel(Ref<KivPotentialAccount> model)
    : _model(std::move(model))
{
}

std::string PotentialAccountViewModel::pictureUrl() const
{
    return UIUtils::convertToHighResPicture(_model->pictureURL());
}

std::string PotentialAccountViewModel::displayName() const
{
    const auto name = _model->displayName();
    // An account without a name is shown by its address.
    return name.empty() ? email() : name;
}

const std::string& PotentialAccountViewModel::email() const
{
    return _model->email();
}

bool PotentialAccountViewModel::hasFacebookLogin() const
{
    // True if Facebook is among the login methods, even when there are others.
    return includes(_model->loginMethods(), KivPotentialAccount::LOGIN_METHOD_FACEBOOK);
}

bool PotentialAccountViewModel::canLoginWithSSO() const
{
    return _model->canLoginWithSSO();
}

}
