#pragma once

#include "kivsdk/natives/IDeviceCapabilities.h"
#include "kivsdk/natives/IDeviceIdProvider.h"
#include "kivsdk/natives/IDeviceUtil.h"
#include "kivsdk/natives/IFacebook.h"
#include "kivsdk/natives/IGoogleCloudStorageUpload.h"
#include "kivsdk/natives/INetworkInfo.h"
#include "kivsdk/natives/IPinterest.h"
#include "kivsdk/natives/ISingleSignOn.h"
#include "kivsdk/natives/IStorageManager.h"

namespace ombrix {

/// The device services that the host app lends to the library. A slot is null until it is set, and the host sets every
/// slot whose operations it uses. Replacing one service by another logs a warning.
class KivNativeServices final {
public:
    struct Slots {
        Ref<IStorageManager> storage;
        Ref<IDeviceUtil> deviceUtil;
        Ref<INetworkInfo> networkInfo;
        Ref<IDeviceIdProvider> deviceIDProvider;
        Ref<IDeviceCapabilities> deviceCapabilities;
        Ref<IFacebook> facebook;
        Ref<IGoogleCloudStorageUpload> googleCloudStorageUploadManager;
        Ref<ISingleSignOn> singleSignOn;
        Ref<IPinterest> pinterest;
    };

    explicit KivNativeServices(Slots slots = {})
        : _slots(std::move(slots))
    {
    }

    /// The library's own StorageManager, if the host gave none.
    IStorageManager& storage() const;

    const Ref<IDeviceUtil>& deviceUtil() const { return _slots.deviceUtil; }
    const Ref<INetworkInfo>& networkInfo() const { return _slots.networkInfo; }
    const Ref<IDeviceIdProvider>& deviceIDProvider() const { return _slots.deviceIDProvider; }
    const Ref<IDeviceCapabilities>& deviceCapabilities() const { return _slots.deviceCapabilities; }
    const Ref<IFacebook>& facebook() const { return _slots.facebook; }
    const Ref<IGoogleCloudStorageUpload>& googleCloudStorageUploadManager() const
    {
        return _slots.googleCloudStorageUploadManager;
    }
    const Ref<ISingleSignOn>& singleSignOn() const { return _slots.singleSignOn; }
    const Ref<IPinterest>& pinterest() const { return _slots.pinterest; }

    void setDeviceUtil(Ref<IDeviceUtil> service);
    void setNetworkInfo(Ref<INetworkInfo> service);
    void setDeviceIDProvider(Ref<IDeviceIdProvider> service);
    void setDeviceCapabilities(Ref<IDeviceCapabilities> service);
    void setFacebook(Ref<IFacebook> service);
    void setGoogleCloudStorageUploadManager(Ref<IGoogleCloudStorageUpload> service);
    void setSingleSignOn(Ref<ISingleSignOn> service);
    void setPinterest(Ref<IPinterest> service);

private:
    Slots _slots;
};

}
