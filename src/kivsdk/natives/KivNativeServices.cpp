#include "kivsdk/natives/KivNativeServices.h"

#include "base/TypeName.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/StorageManager.h"

namespace ombrix {

namespace {

template<class Interface>
void fill(Ref<Interface>& slot, Ref<Interface> service)
{
    if (slot && slot != service)
        KivLogger::warn(shortTypeName(typeid(Interface)) + " has already been set! Overwriting...");
    slot = std::move(service);
}

}

IStorageManager& KivNativeServices::storage() const
{
    return _slots.storage ? *_slots.storage : kivsdk::StorageManager::instance();
}

void KivNativeServices::setDeviceUtil(Ref<IDeviceUtil> service)
{
    fill(_slots.deviceUtil, std::move(service));
}

void KivNativeServices::setNetworkInfo(Ref<INetworkInfo> service)
{
    fill(_slots.networkInfo, std::move(service));
}

void KivNativeServices::setDeviceIDProvider(Ref<IDeviceIdProvider> service)
{
    fill(_slots.deviceIDProvider, std::move(service));
}

void KivNativeServices::setDeviceCapabilities(Ref<IDeviceCapabilities> service)
{
    fill(_slots.deviceCapabilities, std::move(service));
}

void KivNativeServices::setFacebook(Ref<IFacebook> service)
{
    fill(_slots.facebook, std::move(service));
}

void KivNativeServices::setGoogleCloudStorageUploadManager(Ref<IGoogleCloudStorageUpload> service)
{
    fill(_slots.googleCloudStorageUploadManager, std::move(service));
}

void KivNativeServices::setSingleSignOn(Ref<ISingleSignOn> service)
{
    fill(_slots.singleSignOn, std::move(service));
}

void KivNativeServices::setPinterest(Ref<IPinterest> service)
{
    fill(_slots.pinterest, std::move(service));
}

}
