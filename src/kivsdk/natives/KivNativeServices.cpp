#include "kivsdk/natives/KivNativeServices.h"

#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/StorageManager.h"

namespace ombrix {

namespace {

template<class Interface>
void fillSlot(Ref<Interface>& slot, Ref<Interface> service, std::string_view overwriting)
{
    if (slot && slot != service)
        KivLogger::warn(overwriting);
    slot = std::move(service);
}

}

IStorageManager& KivNativeServices::storage() const
{
    return _slots.storage ? *_slots.storage : kivsdk::StorageManager::instance();
}

void KivNativeServices::setDeviceUtil(Ref<IDeviceUtil> service)
{
    fillSlot(_slots.deviceUtil, std::move(service), "IDeviceUtil has already been set! Overwriting...");
}

void KivNativeServices::setNetworkInfo(Ref<INetworkInfo> service)
{
    fillSlot(_slots.networkInfo, std::move(service), "INetworkInfo has already been set! Overwriting...");
}

void KivNativeServices::setDeviceIDProvider(Ref<IDeviceIdProvider> service)
{
    fillSlot(_slots.deviceIDProvider, std::move(service), "IDeviceIdProvider has already been set! Overwriting...");
}

void KivNativeServices::setDeviceCapabilities(Ref<IDeviceCapabilities> service)
{
    fillSlot(_slots.deviceCapabilities, std::move(service), "IDeviceCapabilities has already been set! Overwriting...");
}

void KivNativeServices::setFacebook(Ref<IFacebook> service)
{
    fillSlot(_slots.facebook, std::move(service), "IFacebook has already been set! Overwriting...");
}

void KivNativeServices::setGoogleCloudStorageUploadManager(Ref<IGoogleCloudStorageUpload> service)
{
    fillSlot(_slots.googleCloudStorageUploadManager, std::move(service),
        "IGoogleCloudStorageUpload has already been set! Overwriting...");
}

void KivNativeServices::setSingleSignOn(Ref<ISingleSignOn> service)
{
    fillSlot(_slots.singleSignOn, std::move(service), "ISingleSignOn has already been set! Overwriting...");
}

void KivNativeServices::setPinterest(Ref<IPinterest> service)
{
    fillSlot(_slots.pinterest, std::move(service), "IPinterest has already been set! Overwriting...");
}

}
