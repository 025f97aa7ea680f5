#include "kivsdk/services/connection/group/KivGroup.h"

#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/user/KivUser.h"
namespace ombrix {

const ModelKind& KivGroup::modelKind()
{
    static const auto kind = ModelKind::describe<KivGroup, KivConnection>({
        { "_topic", &KivGroup::_topic },
        { "_canAddMembers", &KivGroup::_canAddMembers },
        { "_canSetNotifSetting", &KivGroup::_canSetNotifSetting },
        { "_canEditTopic", &KivGroup::_canEditTopic },
        { "_isPublic", &KivGroup::_isPublic },
        { "_pictureUrl", &KivGroup::_pictureUrl },
        { "_nbSenders", &KivGroup::_nbSenders },
        { "_users", &KivGroup::_users },
        { "_pendingIdentifiers", &KivGroup::_pendingIdentifiers },
    });
    return kind;
}

}
