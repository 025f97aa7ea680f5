/*
 * Keeps the table of native extensions and hands the Bridge an id and a factory for each row that
 * suits this phone. A row suits when its kind of phone matches and, if it names a service, when
 * the Phone offers that service. Only factories are handed over, so no extension is built here.
 */
#include "phone/extensions/PhoneExtensions.h"

#include "phone/Phone.h"
#include "phone/extensions/AdvertisingExtension.h"
#include "phone/extensions/AlertExtension.h"
#include "phone/extensions/AnalyticsExtension.h"
#include "phone/extensions/BackgroundFetchExtension.h"
#include "phone/extensions/CapabilitiesExtension.h"
#include "phone/extensions/DeviceIdExtension.h"
#include "phone/extensions/GameServicesExtension.h"
#include "phone/extensions/KeyboardExtension.h"
#include "phone/extensions/NearbyExtension.h"
#include "phone/extensions/NetworkExtension.h"
#include "phone/extensions/PhotoAlbumExtension.h"
#include "phone/extensions/PushExtension.h"
#include "phone/extensions/ShareExtension.h"
#include "phone/extensions/SharedStoreExtension.h"
#include "phone/extensions/SocialExtension.h"

namespace ombrix {

namespace {

enum class On { Both, IOS, Android };

struct Offer {
    const char* id;
    On phones;
    // A plain function pointer, which lets the table be constexpr.
    Ref<ExtensionContext> (*create)(const std::string& contextType);
    /// The name by which the device's settings switch it off; none for a part of every phone.
    const char* service = nullptr;
};

// Gives every extension the same factory signature, whatever its constructor takes.
// SharedStoreExtension has no default constructor and receives the context type as its keychain
// group; for the default-constructible ones the type is dropped. The branch must be constexpr, as
// the one not taken would fail to compile.
template<class Extension>
Ref<ExtensionContext> create(const std::string& contextType)
{
    if constexpr (std::is_default_constructible_v<Extension>)
        return make<Extension>();
    else
        return make<Extension>(contextType);
}

// Game services need two rows, because the id differs between the phones while the class and the
// service stay the same.
constexpr Offer OFFERS[] = {
    { extension::ads::ID, On::Both, create<AdvertisingExtension>, "advertising" },
    { extension::alert::ID, On::Both, create<AlertExtension> },
    { extension::analytics::ID, On::Both, create<AnalyticsExtension> },
    { extension::backgroundFetch::ID, On::Both, create<BackgroundFetchExtension>, "backgroundFetch" },
    { extension::capabilities::ID, On::Both, create<CapabilitiesExtension> },
    { extension::deviceId::ID, On::Both, create<DeviceIdExtension> },
    { extension::games::IOS_ID, On::IOS, create<GameServicesExtension>, "gameServices" },
    { extension::games::ANDROID_ID, On::Android, create<GameServicesExtension>, "gameServices" },
    { extension::keyboard::ID, On::Android, create<KeyboardExtension> },
    { extension::nearby::ID, On::IOS, create<NearbyExtension>, "nearby" },
    { extension::network::ID, On::Both, create<NetworkExtension> },
    { extension::photoAlbum::ID, On::Both, create<PhotoAlbumExtension> },
    { extension::push::ID, On::Both, create<PushExtension>, "notifications" },
    { extension::share::ID, On::Both, create<ShareExtension>, "share" },
    { extension::sharedStore::APP_GROUP_ID, On::IOS, create<SharedStoreExtension> },
    { extension::sharedStore::SINGLE_SIGN_ON_ID, On::IOS, create<SharedStoreExtension> },
    { extension::social::ID, On::Both, create<SocialExtension>, "social" },
};

}

void providePhoneExtensions()
{
    const auto thisPhone = Phone::isAndroid() ? On::Android : On::IOS;
    for (const auto& offer : OFFERS) {
        // The null test comes first, so Phone::offers is asked only about rows that name a
        // service.
        if ((offer.phones == On::Both || offer.phones == thisPhone) && (!offer.service || Phone::offers(offer.service)))
            Bridge::instance().provide(offer.id, offer.create);
    }
}

}
