#include "kivsdk/services/facebook/KivFacebookProfile.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

const ModelKind& KivFacebookProfile::modelKind()
{
    static const auto kind = ModelKind::describe<KivFacebookProfile, KivProfile>({
        { "_updateTime", &KivFacebookProfile::_updateTime },
        { "_installed", &KivFacebookProfile::_installed },
    });
    return kind;
}

}
