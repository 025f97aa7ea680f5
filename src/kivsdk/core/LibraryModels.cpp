#include "kivsdk/core/LibraryModels.h"

#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/account/KivReminder.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/chat/messages/MessageKinds.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/connection/group/KivGroup.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/tracking/KivTrackingEvent.h"
#include "kivsdk/utils/ReflectUtils.h"

namespace ombrix {

void registerLibraryModels()
{
    ReflectUtils::registerKinds<KivMe, KivAccount, KivReminder, KivApp, KivFacebookProfile, KivTrackingEvent>();
    ReflectUtils::registerKinds<KivUser, KivProfile, KivDuo, KivGroup, KivMultiplayerGame, KivChat>();
    MessageKinds::registerAll();
}

}
