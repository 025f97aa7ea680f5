#pragma once

#include "kivsdk/natives/IDeviceCapabilities.h"
#include "kivsdk/natives/INetworkInfo.h"
#include "kivsdk/natives/IPinterest.h"
#include "kivsdk/natives/IStorageManager.h"
#include "logic/manager/IAdManager.h"
#include "logic/manager/IBackgroundFetchManager.h"
#include "logic/manager/ILocalDiscovery.h"
#include "logic/manager/INativePopUp.h"
#include "logic/manager/INativeShare.h"
#include "logic/manager/IPushNotificationManager.h"
#include "logic/manager/ITracker.h"

namespace ombrix {

/// The device services of the game. A slot is null in a build without that service; `tracker`, `networkInfo`,
/// `capabilities` and `storage` are always there, and the last three are the library's own objects.
struct GameNativeServices {
    Ref<IPinterest> pinterest;
    Ref<IPushNotificationManager> pushNotification;
    Ref<ITracker> tracker;
    Ref<INativePopUp> nativePopUp;
    Ref<INetworkInfo> networkInfo;
    Ref<IDeviceCapabilities> capabilities;
    Ref<IStorageManager> storage;
    Ref<ILocalDiscovery> localDiscovery;
    Ref<INativeShare> nativeShare;
    Ref<IAdManager> adManager;
    Ref<IBackgroundFetchManager> backgroundFetch;
};

}
