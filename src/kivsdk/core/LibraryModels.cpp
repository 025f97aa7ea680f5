#include "kivsdk/core/LibraryModels.h"

#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/utils/ReflectUtils.h"

namespace ombrix {

void registerLibraryModels()
{
    ReflectUtils::registerKinds<KivMe, KivAccount, KivApp>();
}

}
